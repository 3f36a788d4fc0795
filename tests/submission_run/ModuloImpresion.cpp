// A stand-in for the print programs: reads the parameter file it is given,
// notes it beside itself ("llamadas.txt": one line per run, the argument),
// and ends as "comportamiento.txt" beside itself says:
//   bien      an error file with one closing message, status 0 (the default)
//   aviso     a warning and a closing message, status 0
//   grave     a grave error, status 1
//   falla     a closing message, status 1
//   aborta    killed by a signal before writing anything
//   cancelada cancelled by its user: what it did and the closing message, status 5
//   cortado   the error file's line cut short, status 0
//   sinfichero no error file at all, status 0
//   permisos  as "bien", after noting in "permisos.txt" beside itself the
//             permissions of the parameter, data and error files it was
//             handed, one "NAME=octal" line each
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

std::string carpetaDe(const std::string& ruta) {
    const auto barra = ruta.find_last_of('/');
    return barra == std::string::npos ? std::string(".") : ruta.substr(0, barra);
}

std::string leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string recortar(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The value of a key of the parameter file.
std::string valor(const std::string& ini, const std::string& clave) {
    std::istringstream lineas(ini);
    std::string linea;
    while (std::getline(lineas, linea)) {
        const auto igual = linea.find('=');
        if (igual != std::string::npos && recortar(linea.substr(0, igual)) == clave)
            return recortar(linea.substr(igual + 1));
    }
    return {};
}

// One line of the error record: number, reference, code, type, description.
std::string linea(const std::string& codigo, const std::string& tipo, std::string descripcion) {
    char cabeza[64];
    std::snprintf(cabeza, sizeof cabeza, "%05d %-13s %-4s %-5s ", 1, "REF0000001", codigo.c_str(), tipo.c_str());
    descripcion.resize(80, ' ');
    return cabeza + descripcion + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string carpeta = carpetaDe(argv[0]);
    const std::string argumento = argc > 1 ? argv[1] : "";
    std::ofstream(carpeta + "/llamadas.txt", std::ios::app) << argumento << '\n';
    const std::string modo = recortar(leer(carpeta + "/comportamiento.txt"));
    if (modo == "aborta") std::abort();
    const std::string errores = valor(leer(argumento), "FICHEROERRORES");
    if (modo == "permisos") {
        std::ofstream notas(carpeta + "/permisos.txt", std::ios::app);
        const std::pair<const char*, std::string> ficheros[] = {
            {"PARAMETROS", argumento},
            {"DATOS", valor(leer(argumento), "FICHERODATOS")},
            {"ERRORES", errores}};
        for (const auto& [nombre, ruta] : ficheros) {
            struct stat st {};
            char octal[16] = "-";
            if (::stat(ruta.c_str(), &st) == 0)
                std::snprintf(octal, sizeof octal, "%o", unsigned(st.st_mode & 07777));
            notas << nombre << '=' << octal << '\n';
        }
    }
    std::remove(errores.c_str());
    if (modo == "sinfichero") return 0;
    std::ofstream f(errores, std::ios::binary);
    if (modo == "grave") {
        f << linea("0205", "GRV", "EL NIF DEL DONANTE NO ES CORRECTO");
        return 1;
    }
    if (modo == "cortado") {
        f << linea("0790", "MEN", "FIN").substr(0, 40);
        return 0;
    }
    if (modo == "cancelada") {
        f << linea("0111", "MEN", "PROCESO CANCELADO POR EL USUARIO");
        f << linea("0102", "MEN", "LA IMPRESION HA TERMINADO");
        return 5;
    }
    if (modo == "aviso") f << linea("0820", "AVI", "AVISO DE PRUEBA");
    f << linea("0790", "MEN", "LA PRESENTACION HA TERMINADO");
    return modo == "falla" ? 1 : 0;
}
