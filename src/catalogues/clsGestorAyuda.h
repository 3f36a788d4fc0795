#pragma once
// Opens a help page of the installation in the program the user's system
// associates with it, at a bookmark when one is given. A page that cannot be
// opened is told in the call's language, with its cause and the page.
#include <QString>
#include <QUrl>
#include <functional>

namespace catalogues {

class clsGestorAyuda {
public:
    QString strRuta;

    void Ayuda(const QString& p_strRuta, const QString& p_strNombre, const QString& p_strIdioma,
               const QString& p_strMarcador = QString());
    void MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma, const QString& p_strMarcador = QString());

    // The result code of the last call: above 32 is success; 32 and below
    // are the shell's failure codes (2 no page, 3 no folder, 5 no access,
    // 31 no program for web pages), told to the user in their language.
    int lngUltimoResultado() const { return m_resultado; }

    // How a page is opened, false when it was not; the desktop's by default
    // (xdg-open). Tests put their own.
    using Abridor = std::function<bool(const QUrl&)>;
    static void setAbridor(Abridor abridor);

private:
    int m_resultado = 0;
};

}  // namespace catalogues
