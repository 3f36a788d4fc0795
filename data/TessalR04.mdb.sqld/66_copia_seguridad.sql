-- The backup content report: its texts (COPIASEGURIDAD_MENSAJES, one code
-- per caption) and the columns of its declarant list
-- (COPIASEGURIDAD_CAMPOS), in the order of the fields of the saved query
-- RESUMEN_DECLARANTES of the data database. ALINEACION "C" centred, "D"
-- right, anything else left. Every column is shown, whatever VISIBLE holds.

CREATE TABLE COPIASEGURIDAD_MENSAJES (
    CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    DES_CAS TEXT NOT NULL,
    DES_EUS TEXT NOT NULL
);

CREATE TABLE COPIASEGURIDAD_CAMPOS (
    CAMPO      TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    TIPO       TEXT    NOT NULL,
    LONGITUD   INTEGER NOT NULL,
    ALINEACION TEXT,
    DES_CAS    TEXT    NOT NULL,
    DES_EUS    TEXT    NOT NULL,
    TIT_CAS    TEXT    NOT NULL,
    TIT_EUS    TEXT    NOT NULL,
    VISIBLE    TEXT    NOT NULL CHECK (VISIBLE IN ('S', 'N')),
    ORDEN      INTEGER NOT NULL UNIQUE
);

INSERT INTO COPIASEGURIDAD_MENSAJES (CODIGO, DES_CAS, DES_EUS) VALUES
    ('M_CAPTION', 'Contenido de la copia de seguridad', 'Segurtasun-kopiaren edukia'),
    ('M_COPIA_SEGURIDAD', 'Copia de seguridad:', 'Segurtasun-kopia:'),
    ('M_FECHA', 'Fecha de la copia:', 'Kopiaren data:'),
    ('M_DATOS_INTERNOS', 'Datos contenidos en la copia de seguridad', 'Segurtasun-kopiak dituen datuak'),
    ('M_DATOS_PRESENTADOR', 'Presentador:', 'Aurkezlea:'),
    ('M_RESUMEN', 'Resumen de los declarantes', 'Aitortzaileen laburpena'),
    ('M_NUM', 'Número de declarantes:', 'Aitortzaile kopurua:'),
    ('M_ACEPTAR', '&Aceptar', '&Onartu'),
    ('M_CANCELAR', '&Cancelar', '&Utzi');

INSERT INTO COPIASEGURIDAD_CAMPOS (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS, DES_EUS, TIT_CAS, TIT_EUS,
                                   VISIBLE, ORDEN) VALUES
    ('NIF', 'STR', 9, 'I', 'NIF del declarante', 'Aitortzailearen IFZ', 'NIF', 'IFZ', 'S', 1),
    ('NOMBRE', 'STR', 40, 'I', 'Nombre o razón social', 'Izen-abizenak edo sozietatearen izena',
     'Nombre o razón social', 'Izen-abizenak edo sozietatearen izena', 'S', 2),
    ('PROVINCIA', 'STR', 20, 'I', 'Provincia', 'Probintzia', 'Provincia', 'Probintzia', 'S', 3),
    ('NUM_DONANTES', 'LNG', 8, 'D', 'Número de donantes', 'Emaile kopurua', 'Donantes', 'Emaileak', 'S', 4),
    ('IMPORTE', 'CUR', 15, 'D', 'Importe de los donativos', 'Dohaintzen zenbatekoa', 'Importe', 'Zenbatekoa',
     'S', 5);
