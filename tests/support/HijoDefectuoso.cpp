// A child program with a fault that only the sanitizers see: the tests of the
// helpers that start programs show that its report fails the test that
// started it, even where the test expects the child to fail.
#include <climits>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const char* fallo = argc > 1 ? argv[1] : "";
    if (std::strcmp(fallo, "memoria") == 0) {
        char* bloque = static_cast<char*>(std::malloc(4));
        volatile char leido = bloque[argc + 6];  // past the end of the block
        std::free(bloque);
        (void)leido;
    } else if (std::strcmp(fallo, "entero") == 0) {
        volatile int grande = INT_MAX;
        volatile int suma = grande + argc;  // signed overflow
        (void)suma;
    }
    return 1;  // a refusal of its input, as a print program refuses a run
}
