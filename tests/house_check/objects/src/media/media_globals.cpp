// A list's own definitions: not counted.
int gListed = 0;
