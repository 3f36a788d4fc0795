// A stand-in for a print program: writes how it was called to "eco.txt"
// beside itself, then ends with the status that the file named by its
// argument holds ("abort": killed by a signal; no such file: 0).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    std::string carpeta = argv[0];
    const auto barra = carpeta.find_last_of('/');
    carpeta = barra == std::string::npos ? std::string(".") : carpeta.substr(0, barra);
    std::ofstream eco(carpeta + "/eco.txt", std::ios::binary);
    eco << argc - 1 << '\n';
    for (int i = 1; i < argc; ++i) eco << argv[i] << '\n';
    eco.close();
    if (argc < 2) return 0;
    std::ifstream parametros(argv[1]);
    if (!parametros) return 0;
    std::stringstream contenido;
    contenido << parametros.rdbuf();
    const std::string estado = contenido.str();
    if (estado.rfind("abort", 0) == 0) std::abort();
    return std::atoi(estado.c_str());
}
