/*
 * Creates a small Jet database in a test's temporary folder and returns its path. One SQL script
 * makes and fills the message table, the error list and the two object tables, and the counts,
 * orders and texts that the catalogue tests expect come from these rows. A test that needs a
 * larger or a faulty catalogue passes more statements in extra, which are appended to the same
 * script.
 */
#pragma once
// A small reference database with messages and an error catalogue.
#include <QString>

#include "platform/jet/Jet.h"
#include "support/TestSupport.h"

// The tests lean on some odd rows: blanks around ' Conectar ', a text of blanks only (PAN 23),
// PRESENTADOR inserted second but with order 1, and DONANTE, which has no fields in OBJETOS.
inline QString crearCatalogo(const tessal_test::TempFolder& dir, const QString& extra = QString()) {
    QString path = dir.file(QStringLiteral("ref.mdb"));
    plat::jet::Database::create(path, QStringLiteral(R"(
CREATE TABLE MENSAJES (OBJETO TEXT COLLATE NOCASE, CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT,
                       PRIMARY KEY (OBJETO, CODIGO));
INSERT INTO MENSAJES VALUES ('CON', 1, ' Conectar ', ' Konektatu ');
INSERT INTO MENSAJES VALUES ('CON', 2, 'Salir', 'Irten');
INSERT INTO MENSAJES VALUES ('PAN', 22, 'Declarante', 'Aitorlea');
INSERT INTO MENSAJES VALUES ('PAN', 23, '   ', 'Hutsik');
CREATE TABLE LISTA_ERRORES (CODIGO INTEGER, TXT_CAS TEXT, TXT_EUS TEXT, TIPO TEXT, ORDEN INTEGER);
INSERT INTO LISTA_ERRORES VALUES (100, 'NIF obligatorio', 'IFZ derrigorrezkoa', 'GRAVE', 1);
INSERT INTO LISTA_ERRORES VALUES (101, 'NIF incorrecto', 'IFZ okerra', 'GRAVE', 2);
INSERT INTO LISTA_ERRORES VALUES (200, 'Revise el nombre', 'Berrikusi izena', 'AVISO', 3);
INSERT INTO LISTA_ERRORES VALUES (300, 'Nota', 'Oharra', 'MENSAJE', 4);
CREATE TABLE MAESTRO_OBJETOS (OBJETO TEXT, DES_CAS TEXT, DES_EUS TEXT, ORDEN INTEGER);
INSERT INTO MAESTRO_OBJETOS VALUES ('DECLARANTE', 'Declarante', 'Aitorlea', 2);
INSERT INTO MAESTRO_OBJETOS VALUES ('PRESENTADOR', 'Presentador', 'Aurkezlea', 1);
INSERT INTO MAESTRO_OBJETOS VALUES ('DONANTE', 'Donante', 'Emailea', 3);
CREATE TABLE OBJETOS (OBJETO TEXT, CAMPO TEXT, DES_CAS TEXT, DES_EUS TEXT, ORDEN INTEGER);
INSERT INTO OBJETOS VALUES ('PRESENTADOR', 'NIF', 'NIF del presentador', 'Aurkezlearen IFZ', 1);
INSERT INTO OBJETOS VALUES ('PRESENTADOR', 'NOMBRE', 'Nombre', 'Izena', 2);
INSERT INTO OBJETOS VALUES ('DECLARANTE', 'NIF', 'NIF del declarante', 'Aitorlearen IFZ', 1);
INSERT INTO OBJETOS VALUES ('DECLARANTE', 'NOMBRE', 'Nombre', 'Izena', 2);
INSERT INTO OBJETOS VALUES ('DECLARANTE', 'ULTIMO', 'Último', 'Azkena', 9999);
)") + extra);
    return path;
}
