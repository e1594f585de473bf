"""Names of the format palette's items handled by the book, element and action clicks."""
NAMES = {
}
MENU_NAMES = {
}
