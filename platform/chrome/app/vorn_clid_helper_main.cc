// Stands in for the device-identifier helper that the companion extension
// reaches over native messaging: it only has to exist at its place in the
// bundle, so it exits at once.
int main() {
  return 0;
}
