// placeholder, replaced as the work lands
int main() { return 0; }
