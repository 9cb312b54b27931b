// kestrova-cli: the headless driver of the engine.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrova-cli COMMAND [ARGS]\n");
        return 2;
    }
    std::fprintf(stderr, "kestrova-cli: unknown command %s\n", argv[1]);
    return 2;
}
