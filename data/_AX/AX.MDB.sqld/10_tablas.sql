-- The attached-documents database: the definitions that the library's own
-- managers load (object dictionary, SQL connections, messages, screen
-- tables), two reference lists, and the user's stored documents and the
-- persons named in them. The library opens it shared and read-write.

-- Object dictionary: one row per property, as in the reference database.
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

-- Screen tables: field formats, bindings of controls to properties and the
-- captions of each window.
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

-- Periods: ORDEN is the code a document stores; VALOR tells the kind, "0"
-- the year as a whole, a number above 0 a numbered period (a quarter), a
-- name a month.
CREATE TABLE LISTA_PERIODOS (
    ORDEN  INTEGER NOT NULL PRIMARY KEY,
    VALOR  TEXT    NOT NULL,
    TXTCAS TEXT    NOT NULL,
    TXTEUS TEXT    NOT NULL
);

-- The years of each tax model and, per year, its kinds of period: "A"
-- annual, "T" quarterly, "M" monthly.
CREATE TABLE MOD_EJ_PER (
    MODELO    TEXT    NOT NULL COLLATE NOCASE,
    EJERCICIO INTEGER NOT NULL,
    TIPO_PER  TEXT    NOT NULL CHECK (TIPO_PER IN ('A', 'T', 'M')),
    PRIMARY KEY (MODELO, EJERCICIO, TIPO_PER)
);

-- One row per person of any document (taxpayer, appellant or representative).
-- The postcode is text: leading zeros are part of it.
CREATE TABLE PERSONAS (
    NIF        TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    NOMBRE     TEXT,
    VIA        TEXT,
    NUMERO     TEXT,
    ESCALERA   TEXT,
    PISO       TEXT,
    PUERTA     TEXT,
    COD_POSTAL TEXT,
    MUNICIPIO  TEXT,
    PROVINCIA  TEXT,
    TELEFONO   TEXT,
    EMAIL      TEXT
);

-- Answers to requirements. The header inserts the row; the persons, the
-- allegations and the documentation update it.
CREATE TABLE REQUERIMIENTO (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY,
    NIF_CON       TEXT    COLLATE NOCASE REFERENCES PERSONAS (NIF),
    NIF_REP       TEXT    COLLATE NOCASE REFERENCES PERSONAS (NIF),
    ORGANO        TEXT,
    NUM_REQ       TEXT,
    CONC_IMP      TEXT,
    EJERCICIO     INTEGER,
    PERIODO       TEXT,
    PER_DES       TEXT,
    ALEGACION     TEXT,
    DOCUMENTACION TEXT
);

-- Rectification letters, numbered on their own.
CREATE TABLE RECTIFICACION (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY,
    NIF_CON       TEXT    COLLATE NOCASE REFERENCES PERSONAS (NIF),
    NIF_REP       TEXT    COLLATE NOCASE REFERENCES PERSONAS (NIF),
    ORGANO        TEXT,
    CONC_IMP      TEXT,
    EJERCICIO     INTEGER,
    PERIODO       TEXT,
    PER_DES       TEXT,
    ALEGACION     TEXT,
    DOCUMENTACION TEXT
);

-- Appeals for reversal with their suspension request. The persons window
-- inserts the row with the appellant's bank account; the appealed act, the
-- request and the texts update it. Marks hold "S" or "N".
CREATE TABLE RECURSO (
    SECUENCIA     INTEGER NOT NULL PRIMARY KEY,
    NIF_REC       TEXT    COLLATE NOCASE REFERENCES PERSONAS (NIF),
    NIF_REP       TEXT    COLLATE NOCASE REFERENCES PERSONAS (NIF),
    ENTIDAD       TEXT,
    SUCURSAL      TEXT,
    DC            TEXT,
    CUENTA        TEXT,
    ORGANO        TEXT,
    NUM_LIQ       TEXT,
    CONC_IMP      TEXT,
    EJERCICIO     INTEGER,
    PERIODO       TEXT,
    PER_DES       TEXT,
    IMPORTE       NUMERIC,
    LIQ_ING_DEV   TEXT,
    PROV_APRE     TEXT,
    EMBARGOS      TEXT,
    VALORACION    TEXT,
    COMPENSA      TEXT,
    SANCION       TEXT,
    OTROS         TEXT,
    DEPOSITO      TEXT,
    AVAL          TEXT,
    FIANZA        TEXT,
    SEGURO        TEXT,
    IMP_GARAN     NUMERIC,
    ALEGACION     TEXT,
    DOCUMENTACION TEXT
);

-- The stored-documents lists: one row per document with its taxpayer's name
-- and its period in both languages.
CREATE VIEW V_LISTA_REQUERIMIENTO AS
SELECT D.NIF_CON AS NIF, P.NOMBRE AS NOMBRE, D.CONC_IMP AS CONC_IMP, D.EJERCICIO AS EJERCICIO,
       L.TXTCAS AS PER_CAS, L.TXTEUS AS PER_EUS, D.SECUENCIA AS SECUENCIA, D.NUM_REQ AS NUM_REQ
FROM REQUERIMIENTO D
LEFT JOIN PERSONAS P ON P.NIF = D.NIF_CON
LEFT JOIN LISTA_PERIODOS L ON L.ORDEN = CAST(D.PERIODO AS INTEGER);

CREATE VIEW V_LISTA_RECTIFICACION AS
SELECT D.NIF_CON AS NIF, P.NOMBRE AS NOMBRE, D.CONC_IMP AS CONC_IMP, D.EJERCICIO AS EJERCICIO,
       L.TXTCAS AS PER_CAS, L.TXTEUS AS PER_EUS, D.SECUENCIA AS SECUENCIA, D.ORGANO AS ORGANO
FROM RECTIFICACION D
LEFT JOIN PERSONAS P ON P.NIF = D.NIF_CON
LEFT JOIN LISTA_PERIODOS L ON L.ORDEN = CAST(D.PERIODO AS INTEGER);

CREATE VIEW V_LISTA_RECURSO AS
SELECT D.NIF_REC AS NIF, P.NOMBRE AS NOMBRE, D.CONC_IMP AS CONC_IMP, D.EJERCICIO AS EJERCICIO,
       L.TXTCAS AS PER_CAS, L.TXTEUS AS PER_EUS, D.SECUENCIA AS SECUENCIA, D.NUM_LIQ AS NUM_LIQ
FROM RECURSO D
LEFT JOIN PERSONAS P ON P.NIF = D.NIF_REC
LEFT JOIN LISTA_PERIODOS L ON L.ORDEN = CAST(D.PERIODO AS INTEGER);
