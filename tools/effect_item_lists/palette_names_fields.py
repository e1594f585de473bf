"""Names of the format palette's edit fields, recent-value runs and the items the formatting clicks handle."""
NAMES = {
}
MENU_NAMES = {
}
