-- The definition tables that the object manager, the SQL connection manager,
-- the message manager and the screen manager read. The reference database and
-- the attached-documents database (_AX/AX.MDB.sqld links this file) share them.

-- Object dictionary: one row per property. The error catalogue reads its
-- field descriptions from the same table.
CREATE TABLE OBJETOS (
    OBJETO               TEXT    NOT NULL COLLATE NOCASE,
    ORDEN                INTEGER NOT NULL,
    CAMPO                TEXT    NOT NULL COLLATE NOCASE,
    DES_CAS              TEXT    NOT NULL,
    DES_EUS              TEXT    NOT NULL,
    TIPO                 TEXT    NOT NULL CHECK (TIPO IN ('STR', 'LNG', 'CUR', 'BOO')),
    OBLIGATORIO          TEXT    NOT NULL DEFAULT 'N',
    VAL_DEF              TEXT,
    NUM                  INTEGER NOT NULL,
    TAG                  TEXT,
    CONTADOR             INTEGER NOT NULL DEFAULT 0,
    PARTIDA              INTEGER,
    SUBPARTIDA           TEXT,
    TIPO_DATO            TEXT    NOT NULL,
    DECIMALES            INTEGER,
    TIPO_EXT             TEXT,
    LON_EXT              INTEGER NOT NULL,
    TIPO_SAL             TEXT,
    LON_SAL              INTEGER NOT NULL,
    ADMITE_NEG           TEXT    NOT NULL DEFAULT 'N',
    CONTADOR_ALTERNATIVO INTEGER NOT NULL DEFAULT 0,
    MODALIDAD            TEXT,
    PRIMARY KEY (OBJETO, CAMPO),
    UNIQUE (OBJETO, ORDEN)
);
-- A box number names one property of the whole dictionary.
CREATE UNIQUE INDEX OBJETOS_PARTIDA ON OBJETOS (PARTIDA) WHERE PARTIDA IS NOT NULL AND PARTIDA <> 0;

-- SQL connections: one row per mapped column.
CREATE TABLE INTERFACES_BAS (
    CONEXION  TEXT NOT NULL COLLATE NOCASE,
    TABLA     TEXT NOT NULL COLLATE NOCASE,
    CAMPO     TEXT NOT NULL COLLATE NOCASE,
    CLAVE     TEXT NOT NULL DEFAULT 'N',
    OBJETO    TEXT NOT NULL COLLATE NOCASE,
    PROPIEDAD TEXT NOT NULL COLLATE NOCASE,
    TIPO_BAS  TEXT NOT NULL CHECK (TIPO_BAS IN ('TXT', 'NUM', 'FEC')),
    PRIMARY KEY (CONEXION, TABLA, CAMPO)
);

-- User texts by group and number.
CREATE TABLE MENSAJES (
    OBJETO  TEXT    NOT NULL COLLATE NOCASE,
    CODIGO  INTEGER NOT NULL,
    TXT_CAS TEXT    NOT NULL,
    TXT_EUS TEXT    NOT NULL,
    PRIMARY KEY (OBJETO, CODIGO)
);

-- Screen definitions: field formats, bindings of controls to properties and
-- the captions of each window.
CREATE TABLE INTERFACES_PAN_FORMATOS (
    FORMATO            TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    FORMATO_GENERICO   TEXT    NOT NULL
        CHECK (FORMATO_GENERICO IN ('FECHA', 'HORA', 'IMPORTE', 'NUMERO', 'CODIGO', 'TEXTO')),
    SEPARADORES_MILES  TEXT,
    SIGNO              TEXT,
    LONGITUD           INTEGER,
    DECIMALES          INTEGER,
    CEROS_IZQUIERDA    TEXT,
    CEROS_DERECHA      TEXT,
    MAYUSCULAS         TEXT,
    MOSTRAR_CERO       TEXT,
    PUNTO_COMA         TEXT,
    CUALQUIER_CARACTER TEXT,
    ALFABETICOS        TEXT,
    DIGITOS            TEXT,
    ESPACIOS           TEXT,
    OTROS_CARACTERES   TEXT,
    PROHIBIDOS         TEXT
);
CREATE TABLE INTERFACES_PAN (
    PANTALLA    TEXT    NOT NULL COLLATE NOCASE,
    OBJETO      TEXT    NOT NULL COLLATE NOCASE,
    PROPIEDAD   TEXT    NOT NULL COLLATE NOCASE,
    CONTROL     TEXT    NOT NULL,
    INDICE      INTEGER,
    TIPOCONTROL TEXT    NOT NULL,
    FORMATO     TEXT    COLLATE NOCASE,
    ALINEACION  TEXT,
    PRIMARY KEY (PANTALLA, OBJETO, PROPIEDAD)
);
CREATE TABLE DEFINICIONES_PAN (
    PANTALLA    TEXT    NOT NULL COLLATE NOCASE,
    CONTROL     TEXT    NOT NULL,
    INDICE      INTEGER,
    DES_CAS     TEXT,
    DES_EUS     TEXT,
    TIPOCONTROL TEXT    NOT NULL
);
CREATE INDEX DEFINICIONES_PAN_PANTALLA ON DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE);
