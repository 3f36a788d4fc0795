// The processor's designer services, the saving of definitions and the
// format listings.
#include "platform/Codec.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/Trap.h"
#include "platform/printer/Printer.h"
#include "recordformat/clsProcesadorFicheros.h"

namespace recordformat {

// ---- Designer ----

void clsProcesadorFicheros::InsertarCampoVacio(const QString& p_strFormato, const QString& p_strCampo) {
    ClsFormato* f = nullptr;
    // A failed lookup leaves f null and makes trap answer false, so the early return below keeps f
    // from being dereferenced. The user sees trap's own box first and then this message naming the
    // format.
    if (!plat::trap(QStringLiteral("Insertar Campo Vacio"),
                    [&] { f = m_formatos.item(p_strFormato).get(); })) {
        plat::msgBox(QStringLiteral("No se encuentra el formato '") + p_strFormato + QLatin1Char('\''));
        return;
    }
    f->AgregarCampoVacio(p_strCampo);
}

bool clsProcesadorFicheros::booABM_Campo(const QString& p_strFormato, const QString& p_strCampo,
                                         const Valores& p_Datos, bool p_booBorrar) {
    // Looks the format up with find, which gives null for an unknown name instead of raising a
    // fault, so only the message below is shown.
    const ClsFormatoPtr* f = m_formatos.find(p_strFormato);
    if (!f) {
        plat::msgBox(QStringLiteral("No se encuentra el formato '") + p_strFormato + QLatin1Char('\''));
        return false;
    }
    ClsFormato& formato = **f;
    // The order of these tests picks the operation. Deleting wins whatever p_Datos holds;
    // otherwise a non-empty p_strCampo modifies that field, and an empty one adds p_Datos as a new
    // field.
    if (p_booBorrar) return formato.booBorrarCampo(p_strCampo);
    if (!p_strCampo.isEmpty()) return formato.booModificarCampo(p_strCampo, p_Datos);
    bool correcto = formato.booAgregarCampo(p_Datos, true);
    // Runs even when the add failed, and its outcome is not reported: the caller gets the result
    // of the add alone.
    formato.booAgregar_LngIni_Campos();
    return correcto;
}

bool clsProcesadorFicheros::booBorrarFormato(const QString& p_strFormato) {
    if (!m_formatos.contains(p_strFormato)) {
        aviso(QStringLiteral("No existe ") + p_strFormato + QStringLiteral("' en la Colección de Formatos"),
              QStringLiteral("Error del Formato"));
        return false;
    }
    m_formatos.remove(p_strFormato);
    return true;
}

// Renames by inserting the same format object under its new key and then dropping the old entry,
// so the format keeps its place in the collection. That place matters because booFormatos_Guardar
// writes the formats in collection order.
bool clsProcesadorFicheros::booModificarFormato(const QString& p_strViejo, const QString& p_strNuevo) {
    ClsFormatoPtr formato;
    if (!plat::trap(QStringLiteral("Modificar Formato"), [&] { formato = m_formatos.item(p_strViejo); }))
        return false;
    // The new name is checked trimmed and in upper case, so " abc " clashes with an existing
    // "ABC". The format being renamed is not exempt: giving it its own current name is refused as
    // a duplicate.
    const QString nuevo = plat::upper(plat::trimBlanks(p_strNuevo));
    if (m_formatos.contains(nuevo)) {
        // The format keeps its name and its key.
        plat::showFault(QStringLiteral("Modificar Formato"), plat::err::description(plat::err::KeyInUse));
        aviso(QStringLiteral("El Formato ") + p_strNuevo + QStringLiteral(" definido existe"),
              QStringLiteral("Error del Formato"));
        return false;
    }
    // Taken before the insert, while the old key still marks the place to keep.
    const int posicion = m_formatos.indexOf(p_strViejo);
    formato->setStrNombre(p_strNuevo);
    // Both entries point to the same object for a moment. With the old entry at position 3, the
    // new one takes 3 and pushes the old to 4, which is why posicion + 1 is removed. Removing
    // posicion itself would drop the renamed entry.
    m_formatos.insertBefore(posicion, formato, formato->strNombre());
    m_formatos.remove(posicion + 1);
    return true;
}

plat::Value clsProcesadorFicheros::ObtenerDatosFormato(const QString& p_strFormato, Valores& p_Datos) const {
    const ClsFormato* f = nullptr;
    if (plat::trap(QStringLiteral("Obtener Datos Formato"), [&] { f = m_formatos.item(p_strFormato).get(); }))
        f->ObtenerDatosFormato(p_Datos);
    return plat::Value();
}

// ---- Saving ----

bool clsProcesadorFicheros::booTratarFicheroFor(const QString& p_strFichero) {
    if (p_strFichero.isEmpty()) {
        aviso(QStringLiteral("No se pueden abrir el fichero '") + p_strFichero +
                  QStringLiteral(" ' nombre Vacío"),
              QStringLiteral("Guardar Cambios"));
        return false;
    }
    return booFormatos_Cargar(p_strFichero);
}

bool clsProcesadorFicheros::booFicheroFor_GuardarCambios() {
    // The path of the loaded file doubles as the sign that something was loaded; it is also the
    // file overwritten below.
    if (m_strFicheroCargado.isEmpty()) {
        aviso(QStringLiteral("No se pueden guardar los cambios si no se ha cargado previamente el formato"),
              QStringLiteral("Guardar Cambios"));
        return false;
    }
    return booFicheroFor_Guardar(m_strFicheroCargado);
}

bool clsProcesadorFicheros::booFicheroFor_Guardar(const QString& p_strFichero) {
    if (p_strFichero.isEmpty()) {
        aviso(QStringLiteral("No se pueden abrir el fichero '") + p_strFichero +
                  QStringLiteral(" ' nombre Vacío"),
              QStringLiteral("Guardar Cambios"));
        return false;
    }
    return booFormatos_Guardar(p_strFichero);
}

bool clsProcesadorFicheros::booFormatos_Guardar(const QString& p_strFichero) {
    return plat::trap(QStringLiteral("Guardar Formatos"), [&] {
        // The lines of all formats are gathered before anything is written, so a format that
        // cannot produce its lines ends the save with the file on disk untouched.
        Valores lineas;
        for (const auto& f : m_formatos)
            if (!f->booFicheroFormato(m_strSeparador, lineas)) return false;
        return booGenerarFichero(p_strFichero, lineas);
    });
}

bool clsProcesadorFicheros::booGenerarFichero(const QString& p_strFichero, const Valores& p_Datos) {
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

bool clsProcesadorFicheros::booCOL_FTX(const QString& p_strFichero, const Valores& p_Datos,
                                       bool p_booSinSaltoL) {
    return plat::trap(QStringLiteral("COL_FXT"), [&] {
        QByteArray contenido;
        for (int i = 1; i <= p_Datos.count(); ++i) {
            contenido += plat::encode(textoValor(p_Datos.item(i)));
            // Ends each line with CR LF, except the last one when p_booSinSaltoL is set: "A" and
            // "B" give "A\r\nB\r\n" normally and "A\r\nB" with the flag.
            if (!(p_booSinSaltoL && i == p_Datos.count())) contenido += "\r\n";
        }
        // Written beside the old file and renamed over it: a failed write
        // leaves the old content whole.
        if (!plat::replaceFile(plat::paths::resolve(p_strFichero), contenido))
            throw plat::Error(
                QStringLiteral("No se puede escribir el fichero '") + p_strFichero + QStringLiteral("'."),
                plat::err::PathFileAccess);
        return true;
    });
}

// ---- Listings ----

bool clsProcesadorFicheros::booGridCampos_Formato(const QString& p_strFormato, Valores& p_Lista) const {
    const ClsFormato* f = nullptr;
    if (!plat::trap(QStringLiteral("Grid Campos"), [&] { f = m_formatos.item(p_strFormato).get(); }))
        return false;
    return f->booGridCampos(p_Lista);
}

void clsProcesadorFicheros::ResumenFormatos(Valores& p_Lista) const {
    // Cleared once, before the loop, because the same list is handed to every format in turn.
    p_Lista.clear();
    for (const auto& f : m_formatos) booGridCampos_Formato(f->strNombre(), p_Lista);
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const QString& p_strFor, Valores& p_Maestro,
                                                  Valores& p_colList) const {
    const ClsFormato* f = nullptr;
    if (!plat::trap(QStringLiteral("Listbox_MAO"), [&] { f = m_formatos.item(p_strFor).get(); }))
        return false;
    return f->booLstbox_Maestro_For(p_Maestro, p_colList);
}

bool clsProcesadorFicheros::ObtenerInforme(const QString& p_strFormato, Valores& p_Lineas) const {
    // The lambda returns nothing, so the result only tells whether it ran without a fault. A name
    // that matches no format leaves p_Lineas empty and still answers true.
    return plat::trap(QStringLiteral("Obtener informe"), [&] {
        const QString nombre = plat::upper(plat::trimBlanks(p_strFormato));
        p_Lineas.clear();
        for (const auto& f : m_formatos)
            if (nombre.isEmpty() || f->strNombre() == nombre) f->ObtenerInforme(p_Lineas);
    });
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const QString& p_strFormato) {
    // An empty name prints every format through a call of its own, so each becomes a separate
    // print document. A failure does not stop the rest; it only turns the final answer to false.
    if (p_strFormato.isEmpty()) {
        bool correcto = true;
        for (int i = 1; i <= m_formatos.count(); ++i)
            if (!booFormato_A_Impresora(m_formatos.item(i)->strNombre())) correcto = false;
        return correcto;
    }
    return plat::trap(QStringLiteral("Impresión de Formatos"), [&] {
        Valores lineas;
        if (!ObtenerInforme(p_strFormato, lineas)) return false;
        return booGenerarImpreso(lineas, true);
    });
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const QString& p_strFormato, const QString& p_strFichero) {
    return plat::trap(QStringLiteral("Fichero de Formatos"), [&] {
        Valores lineas;
        // ObtenerInforme has already shown its own fault. Unlike printing, an empty name here puts
        // the reports of all formats into one file.
        if (!ObtenerInforme(p_strFormato, lineas)) return false;
        return booGenerarFichero(p_strFichero, lineas);
    });
}

bool clsProcesadorFicheros::booGenerarImpreso(const Valores& p_Datos, bool p_booFinalizarImpreso) {
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

bool clsProcesadorFicheros::booCOL_IMP(const Valores& p_Datos, bool p_booFinalizarImpreso) {
    return plat::trap(QStringLiteral("COL_IMP"), [&] {
        plat::Printer& impresora = plat::printer();
        for (const auto& linea : p_Datos) {
            // A fixed-width font keeps text aligned by character position in line.
            impresora.setFontName(QStringLiteral("Courier New"));
            impresora.setFontSize(8);
            impresora.print(textoValor(linea));
        }
        // Without the flag the document is left open, so a later call can add lines to the same
        // printout; the last call must pass true to finish it.
        if (p_booFinalizarImpreso) impresora.endDoc();
        return true;
    });
}

}  // namespace recordformat
