#include <cstdio>

int main() {
    std::puts("Zelbrin is not built yet.");
    return 1;
}
