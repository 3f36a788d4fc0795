-- Reference database of the main program: besides the definition tables
-- (10_definiciones.sql), the error catalogue, the lookup lists and the paged
-- lists. The program opens it read-only; nothing here is written at run time.

-- Error catalogue: the codes, and the objects that a finding may name (their
-- fields are the dictionary's properties).
CREATE TABLE LISTA_ERRORES (
    CODIGO  INTEGER NOT NULL PRIMARY KEY,
    TXT_CAS TEXT    NOT NULL,
    TXT_EUS TEXT    NOT NULL,
    TIPO    TEXT    NOT NULL CHECK (TIPO IN ('GRAVE', 'AVISO', 'MENSAJE')),
    ORDEN   INTEGER NOT NULL
);
CREATE TABLE MAESTRO_OBJETOS (
    OBJETO  TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    DES_CAS TEXT    NOT NULL,
    DES_EUS TEXT    NOT NULL,
    ORDEN   INTEGER NOT NULL
);

-- Lookup lists. The province codes are numbers without gaps from 1.
CREATE TABLE LISTA_SIGLAS (
    CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    TXT_CAS TEXT NOT NULL,
    TXT_EUS TEXT NOT NULL
);
CREATE TABLE LISTA_MESES (
    CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    TXT_CAS TEXT NOT NULL,
    TXT_EUS TEXT NOT NULL
);
CREATE TABLE LISTA_PROVINCIAS (
    CODIGO  INTEGER NOT NULL PRIMARY KEY,
    TXT_CAS TEXT    NOT NULL,
    TXT_EUS TEXT    NOT NULL
);
CREATE TABLE LISTA_CLAVEDONACION (
    CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    TXT_CAS TEXT NOT NULL,
    TXT_EUS TEXT NOT NULL
);
CREATE TABLE LISTA_NATURALEZA_DONANTE (
    CODIGO  TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    TXT_CAS TEXT NOT NULL,
    TXT_EUS TEXT NOT NULL
);
CREATE TABLE LISTA_PROVINCIAS_DON (
    CODIGO  INTEGER NOT NULL PRIMARY KEY,
    TXT_CAS TEXT    NOT NULL,
    TXT_EUS TEXT    NOT NULL
);

-- Paged lists: one row per column of a list.
CREATE TABLE DefGListas (
    dgNombre     TEXT    NOT NULL COLLATE NOCASE,
    dgPosicion   INTEGER,
    dgAlineacion TEXT,
    dgMaxLong    INTEGER,
    dgAncho      INTEGER,
    dgOrigenDato TEXT    COLLATE NOCASE,
    dgTipoDato   TEXT,
    dgTabla      TEXT    COLLATE NOCASE,
    dgClave      TEXT,
    dgTextoCAS   TEXT,
    dgTextoEUS   TEXT
);
CREATE INDEX DefGListas_Lista ON DefGListas (dgNombre, dgPosicion);
CREATE UNIQUE INDEX DefGListas_Origen ON DefGListas (dgNombre, dgOrigenDato)
    WHERE dgOrigenDato IS NOT NULL AND TRIM(dgOrigenDato) <> '';
