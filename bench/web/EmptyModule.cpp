// The second floor of the browser's start-up benchmark: a module that does
// nothing, built by the same toolchain with the program's link options, so
// that what loading and instantiating any module costs is measured apart from
// what Orvelin does.
int main() {
    return 0;
}
