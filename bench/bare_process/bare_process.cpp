// The yardstick of the command-line timings: a C++ program that starts and
// ends, with the standard library loaded as zolktav-cli has it.
#include <iostream>

int main() {
    std::cout.flush();
    return 0;
}
