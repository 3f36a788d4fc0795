/*
 * Gives callers one object through which static functions can be reached with member syntax. The
 * class has no data members, so instances are interchangeable and a caller's own copy behaves like
 * the shared one. Arguments and results pass through unchanged, apart from what the parameter
 * types here convert. Default arguments are settled in this class and then passed on explicitly,
 * so a default changed in FuncionesBasicas does not reach callers that come through here.
 */
#pragma once
// The global facade of the general functions: one instance made on first use
// (General::global()); a caller may also make its own. Each member forwards
// to FuncionesBasicas (the window members to WinApiGetWinHandle).
#include "validators/FuncionesBasicas.h"

namespace validators {

class General {
  public:
    // The static local is built on the first call, and the language makes that first call safe
    // between threads. It can therefore be used from the initialisers of other static objects.
    static General& global() {
        static General instancia;
        return instancia;
    }

    void Parar(int32_t ms) const { FuncionesBasicas::Parar(ms); }
    QString strGetTempPath() const { return FuncionesBasicas::strGetTempPath(); }
    // Answers a plat::Value where the neighbouring members answer QString, so callers have to
    // convert the result themselves.
    plat::Value strGetShortFileName(const QString& f) const {
        return FuncionesBasicas::strGetShortFileName(f);
    }
    bool booStrVacio(const QString& s) const { return FuncionesBasicas::booStrVacio(s); }
    QString strAddBS(const QString& p) const { return FuncionesBasicas::strAddBS(p); }
    // The width is an int16_t: a wider integer is narrowed at the call, before the function can
    // check it.
    QString strAlinNumeroDer(const QString& n, int16_t l, const QString& r = QStringLiteral("0")) const {
        return FuncionesBasicas::strAlinNumeroDer(n, l, r);
    }
    QString strAlinNumeroIzq(const QString& n, int16_t l, const QString& r = QStringLiteral("0")) const {
        return FuncionesBasicas::strAlinNumeroIzq(n, l, r);
    }
    QString strAlinCadenaIzq(const QString& s, int16_t l, const QString& r = QStringLiteral(" ")) const {
        return FuncionesBasicas::strAlinCadenaIzq(s, l, r);
    }
    QString strAlinCadenaCen(const QString& s, int16_t l, const QString& r = QStringLiteral(" ")) const {
        return FuncionesBasicas::strAlinCadenaCen(s, l, r);
    }
    QString strAlinCadenaDer(const QString& s, int16_t l, const QString& r = QStringLiteral(" ")) const {
        return FuncionesBasicas::strAlinCadenaDer(s, l, r);
    }
    double dblMax(double a, double b) const { return FuncionesBasicas::dblMax(a, b); }
    double dblMin(double a, double b) const { return FuncionesBasicas::dblMin(a, b); }
    double dblRound(double n, int16_t d = 0) const { return FuncionesBasicas::dblRound(n, d); }
    double dblTruncar(double n, int16_t d = 0) const { return FuncionesBasicas::dblTruncar(n, d); }
    // plat::Amount goes in and comes out, with no step through double here, unlike dblRound.
    plat::Amount curRound(plat::Amount n, int16_t d = 0) const { return FuncionesBasicas::curRound(n, d); }
    bool booExisteFile(const QString& f) const { return FuncionesBasicas::booExisteFile(f); }
    // The list travels by reference, so the function works on the caller's own list and not on a
    // copy.
    int16_t INI_intLeerSeccion(const QString& f, const QString& s, QStringList& e) const {
        return FuncionesBasicas::INI_intLeerSeccion(f, s, e);
    }
    QString INI_strLeerString(const QString& f, const QString& s, const QString& e, const QString& d) const {
        return FuncionesBasicas::INI_strLeerString(f, s, e, d);
    }
    int16_t INI_intEscribirString(const QString& f, const QString& s, const QString& e,
                                  const QString& v) const {
        return FuncionesBasicas::INI_intEscribirString(f, s, e, v);
    }
    int16_t intTrocear(const QString& l, const QString& s, QStringList& d) const {
        return FuncionesBasicas::intTrocear(l, s, d);
    }
    QString strGetWindowsDirectory() const { return FuncionesBasicas::strGetWindowsDirectory(); }
    QString strGetSystemDirectory() const { return FuncionesBasicas::strGetSystemDirectory(); }
    // The pointer itself is passed by reference, so the function can change the caller's pointer
    // as well as the collection. T is deduced from it.
    template <class T>
    int32_t lngBorrarColeccion(plat::CollectionPtr<T>& c) const {
        return FuncionesBasicas::lngBorrarColeccion(c);
    }
    template <class T>
    int32_t lngClearColeccion(plat::CollectionPtr<T>& c) const {
        return FuncionesBasicas::lngClearColeccion(c);
    }
    QString strOemToAnsi(const QString& s) const { return FuncionesBasicas::strOemToAnsi(s); }
    QString strAnsiToOem(const QString& s) const { return FuncionesBasicas::strAnsiToOem(s); }
    QString strGetComputerName() const { return FuncionesBasicas::strGetComputerName(); }
    // WinApiGetWinHandle reaches this header through FuncionesBasicas.h, its only include.
    bool booIsAppRunning(int32_t h) const { return WinApiGetWinHandle::booIsAppRunning(h); }
    int32_t lngGetWinHandle(int32_t h) const { return WinApiGetWinHandle::lngGetWinHandle(h); }
    // To give veces, a caller must also give caseSensitive, as the arguments are positional.
    QString strSustituirString(const QString& donde, const QString& origen, const QString& destino,
                               bool caseSensitive = true, int16_t veces = 1) const {
        return FuncionesBasicas::strSustituirString(donde, origen, destino, caseSensitive, veces);
    }
    // The three values are int16_t: an int of 70000 would arrive as 4464 and be compared as that.
    bool booBetween(int16_t v, int16_t a, int16_t b) const { return FuncionesBasicas::booBetween(v, a, b); }
};

}  // namespace validators
