#include "uKommandozeile.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    int status = Personalplan(argumente, std::cout, std::cerr);
    // A plan that did not reach its reader (a full disk, a closed pipe) is an
    // error, whatever the planning gave.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "personalplan: Die Ausgabe kann nicht geschrieben werden\n";
        status = 2;
    }
    return status;
}
