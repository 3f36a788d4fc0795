/*
 * Gives Qt's own dialogs, buttons and menus their texts in Spanish or Basque from a table built
 * into the program, with no translation files. Choosing a language fills one shared translator
 * with that column of the table and installs it in the application. From then on Qt asks it for
 * each text it shows, and standardText reads the same map for the program's own use. The shared
 * translator has no lock.
 */
#include "platform/StandardTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include "platform/Language.h"

namespace plat {

namespace {

// One text in three forms, as UTF-8. `fuente` is the lookup key and must equal Qt's source text to
// the letter, "&" and line feeds included: "OK" and "&OK" are two entries. A translation must keep
// "%1", which Qt replaces with the file's name, and its "&" marks the shortcut letter. If a source
// is entered twice, the later entry wins.
struct Texto {
    const char* fuente;
    const char* castellano;
    const char* euskera;
};

// Qt's own source texts, as its dialogs, buttons and menus ask for them.
constexpr Texto kTextos[] = {
    // Buttons of message boxes and button boxes.
    {"OK", "Aceptar", "Ados"},
    {"&OK", "&Aceptar", "&Ados"},
    {"Cancel", "Cancelar", "Utzi"},
    {"&Cancel", "&Cancelar", "&Utzi"},
    {"&Yes", "&Sí", "&Bai"},
    {"&No", "&No", "&Ez"},
    {"Yes to &All", "Sí a &todo", "Bai &denei"},
    {"N&o to All", "N&o a todo", "E&z denei"},
    {"Abort", "Anular", "Eten"},
    {"Retry", "Reintentar", "Saiatu berriro"},
    {"Ignore", "Omitir", "Ez ikusi"},
    {"Close", "Cerrar", "Itxi"},
    {"Save", "Guardar", "Gorde"},
    {"Save All", "Guardar todo", "Gorde dena"},
    {"Open", "Abrir", "Ireki"},
    {"Discard", "Descartar", "Baztertu"},
    {"Apply", "Aplicar", "Aplikatu"},
    {"Reset", "Restablecer", "Berrezarri"},
    {"Restore Defaults", "Restaurar valores predeterminados", "Berrezarri balio lehenetsiak"},
    {"Help", "Ayuda", "Laguntza"},
    {"Show Details...", "Mostrar detalles...", "Erakutsi xehetasunak..."},
    {"Hide Details...", "Ocultar detalles...", "Ezkutatu xehetasunak..."},
    // The file dialog and its folder model.
    {"Look in:", "Buscar en:", "Begiratu hemen:"},
    {"File &name:", "&Nombre de archivo:", "Fitxategi-&izena:"},
    {"Files of type:", "Archivos de tipo:", "Fitxategi mota:"},
    {"Directory:", "Carpeta:", "Karpeta:"},
    {"&Open", "&Abrir", "&Ireki"},
    {"&Save", "&Guardar", "&Gorde"},
    {"&Choose", "&Elegir", "&Aukeratu"},
    {"Save As", "Guardar como", "Gorde honela"},
    {"Find Directory", "Buscar carpeta", "Bilatu karpeta"},
    {"Back", "Atrás", "Atzera"},
    {"Forward", "Adelante", "Aurrera"},
    {"Parent Directory", "Carpeta superior", "Goiko karpeta"},
    {"Create New Folder", "Crear carpeta nueva", "Sortu karpeta berria"},
    {"List View", "Vista de lista", "Zerrenda-ikuspegia"},
    {"Detail View", "Vista de detalles", "Xehetasun-ikuspegia"},
    {"Sidebar", "Barra lateral", "Alboko barra"},
    {"Recent Places", "Lugares recientes", "Azken lekuak"},
    {"Show &hidden files", "Mostrar archivos &ocultos", "Erakutsi fitxategi &ezkutuak"},
    {"&New Folder", "&Nueva carpeta", "Karpeta &berria"},
    {"New Folder", "Nueva carpeta", "Karpeta berria"},
    {"&Rename", "Cambiar &nombre", "&Berrizendatu"},
    {"&Delete", "&Eliminar", "E&zabatu"},
    {"Delete", "Eliminar", "Ezabatu"},
    {"Are you sure you want to delete '%1'?", "¿Seguro que desea eliminar '%1'?",
     "Ziur zaude '%1' ezabatu nahi duzula?"},
    {"%1 already exists.\nDo you want to replace it?", "%1 ya existe.\n¿Desea reemplazarlo?",
     "%1 badago lehendik.\nOrdeztu nahi duzu?"},
    {"%1\nFile not found.\nPlease verify the correct file name was given.",
     "%1\nNo se encuentra el archivo.\nCompruebe que el nombre es correcto.",
     "%1\nEz da fitxategia aurkitu.\nEgiaztatu izena zuzena dela."},
    {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
     "%1\nNo se encuentra la carpeta.\nCompruebe que el nombre es correcto.",
     "%1\nEz da karpeta aurkitu.\nEgiaztatu izena zuzena dela."},
    {"All Files (*)", "Todos los archivos (*)", "Fitxategi guztiak (*)"},
    {"Computer", "Equipo", "Ordenagailua"},
    {"Name", "Nombre", "Izena"},
    {"Size", "Tamaño", "Tamaina"},
    {"Type", "Tipo", "Mota"},
    {"Date Modified", "Fecha de modificación", "Aldatze-data"},
    {"Drive", "Unidad", "Unitatea"},
    {"File Folder", "Carpeta de archivos", "Fitxategi-karpeta"},
    {"Folder", "Carpeta", "Karpeta"},
    {"Unknown", "Desconocido", "Ezezaguna"},
    // A text box's context menu.
    {"&Undo", "&Deshacer", "&Desegin"},
    {"&Redo", "&Rehacer", "&Berregin"},
    {"Cu&t", "Cor&tar", "Eba&ki"},
    {"&Copy", "&Copiar", "&Kopiatu"},
    {"&Paste", "&Pegar", "&Itsatsi"},
    {"Select All", "Seleccionar todo", "Hautatu dena"},
};

// A translator that answers from memory. The map is keyed by source text alone, so a text reads
// the same in whichever Qt class asks for it; two meanings of one source cannot be told apart.
class TextosEstandar : public QTranslator {
  public:
    // Holds one language at a time: the old texts go before the new column is read.
    void setIdioma(bool p_booEuskera) {
        m_textos.clear();
        for (const Texto& t : kTextos)
            m_textos.insert(QString::fromUtf8(t.fuente),
                            QString::fromUtf8(p_booEuskera ? t.euskera : t.castellano));
    }
    // A source that is not in the table gives a null string, which both callers take as no
    // translation.
    QString texto(const char* p_strFuente) const { return m_textos.value(QString::fromUtf8(p_strFuente)); }

    // The base class judges by loaded files and would answer true here, and Qt does not announce a
    // language change for an empty translator.
    bool isEmpty() const override { return m_textos.isEmpty(); }
    // A null string sends Qt on to the next translator, and in the end to the source text itself.
    // The comment and the plural number play no part in the choice.
    QString translate(const char* p_strContexto, const char* p_strFuente, const char*, int) const override {
        // Only Qt's own classes ask; their contexts are their class names.
        if (!p_strContexto || p_strContexto[0] != 'Q' || !p_strFuente) return QString();
        return texto(p_strFuente);
    }

  private:
    QHash<QString, QString> m_textos;
};

// Null until a language is first chosen. It is never deleted here, because the application keeps a
// bare pointer to it while it is installed.
TextosEstandar* g_textos = nullptr;

}  // namespace

// Needs the application object, without which Qt installs no translator. Blanks and case do not
// count: " e " means Basque, and anything but "E", an empty text included, gives Spanish.
void useStandardTexts(const QString& p_strIdioma) {
    const bool euskera = p_strIdioma.trimmed().toUpper() == QLatin1String("E");
    setLanguage(p_strIdioma);
    if (!g_textos) g_textos = new TextosEstandar;
    // Installed again on every change: Qt then tells every window of the change.
    QCoreApplication::removeTranslator(g_textos);
    // Filled before it is installed, since installing makes the windows ask for their texts again
    // and they must find the new ones.
    g_textos->setIdioma(euskera);
    QCoreApplication::installTranslator(g_textos);
}

// Looks in the map directly, without a context, so the source must be spelled as in the table:
// after Spanish is chosen "Back" gives "Atrás". A text with no entry, or asked for before a
// language is chosen, comes back unchanged.
QString standardText(const char* p_strFuente) {
    const QString t = g_textos ? g_textos->texto(p_strFuente) : QString();
    return t.isEmpty() ? QString::fromUtf8(p_strFuente) : t;
}

}  // namespace plat
