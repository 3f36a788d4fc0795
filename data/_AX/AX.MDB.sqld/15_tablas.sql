-- The attached-documents database: besides the definition tables that the
-- library's own managers load (10_definiciones.sql, shared with the reference
-- database), two reference lists, and the user's stored documents and the
-- persons named in them. The library opens it shared and read-write.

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
