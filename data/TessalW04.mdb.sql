-- Data database of a working folder, shipped empty; "BDV.mdb" is its
-- template. The record classes write it through the SQL connections of the
-- reference database.
--
-- One row of PERSONAS per NIF, shared by every role of that person: the role
-- tables refer to it, so a role never points at a missing person (an update
-- to a NIF without a person row is refused as a missing related record).

CREATE TABLE PERSONAS (
    NIF      TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    NOMBRE   TEXT,
    SIGLAS   TEXT,
    VIA      TEXT,
    NUMERO   INTEGER,
    LETRA    TEXT,
    ESCALERA TEXT,
    PISO     TEXT,
    MANO     TEXT,
    PRO_DES  TEXT,
    MUN_DES  TEXT,
    COD_POS  TEXT,
    PRO_COD  INTEGER
);

-- At most one presenter: its key is always the text PRESENTADOR.
CREATE TABLE PRESENTADOR (
    COD_PRESENTADOR TEXT NOT NULL COLLATE NOCASE PRIMARY KEY
        CHECK (UPPER(COD_PRESENTADOR) = 'PRESENTADOR'),
    NIF             TEXT NOT NULL COLLATE NOCASE REFERENCES PERSONAS (NIF),
    TIPO_CONTACTO   TEXT,
    NOM_CONTACTO    TEXT,
    TEL_CONTACTO    TEXT,
    NOMBRE_REP      TEXT,
    CARGO_REP       TEXT
);

-- FECHA, HORA and DESTINO are stamped by a submission without grave errors.
CREATE TABLE DECLARANTE (
    NIF           TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY REFERENCES PERSONAS (NIF),
    TIPO_CONTACTO TEXT,
    NOM_CONTACTO  TEXT,
    TEL_CONTACTO  TEXT,
    TIPO          TEXT,
    REG_FISCAL    INTEGER,
    NOMBRE_REP    TEXT,
    CARGO_REP     TEXT,
    FECHA         TEXT,
    HORA          TEXT,
    DESTINO       TEXT
);

-- One row per donor entry of a declarant. COD_DON is given once and never
-- changes; within a declarant an entry is told apart by NIF and COD_REP (0
-- for a donor with its own NIF, 1, 2 ... for the minors represented under
-- one NIF). The entries follow their declarant's NIF and go with it.
CREATE TABLE DONANTE (
    COD_DON       INTEGER NOT NULL PRIMARY KEY CHECK (COD_DON > 0),
    NIF_DEC       TEXT    NOT NULL COLLATE NOCASE
        REFERENCES DECLARANTE (NIF) ON UPDATE CASCADE ON DELETE CASCADE,
    NIF           TEXT    NOT NULL COLLATE NOCASE REFERENCES PERSONAS (NIF),
    COD_REP       INTEGER NOT NULL DEFAULT 0 CHECK (COD_REP >= 0),
    NOMBRE_REP    TEXT,
    PRO_DES       TEXT,
    COD_PRO       INTEGER,
    NATURALEZA    TEXT,
    CLAVE         TEXT,
    DON_DIN       NUMERIC,
    DON_ESP       TEXT,
    REVOCACION    TEXT,
    EJERCICIO_REV INTEGER,
    POR_DED       NUMERIC,
    UNIQUE (NIF_DEC, NIF, COD_REP)
);
CREATE INDEX DONANTE_NIF ON DONANTE (NIF);

-- Structure versions that this database holds. 2: the lists' totals leave
-- revoked donations out (LST03, RESUMEN_DECLARANTES); a database of 1 is
-- poured into this one at the program's next start, or when it is restored.
CREATE TABLE T_VERSION (
    NUMERO INTEGER NOT NULL PRIMARY KEY
);
INSERT INTO T_VERSION (NUMERO) VALUES (1), (2);

-- Saved queries of the lists. A represented minor is listed under its own
-- name, the person row of its NIF being its representative's; a donor
-- stored under its internal number shows X0000000T.
CREATE VIEW LST01 AS
    SELECT D.NIF AS C010_NIF, P.NOMBRE AS C020_NOMBRE, P.PRO_DES AS C030_PROVINCIA,
           D.FECHA AS C040_FECHA, D.DESTINO AS C050_DESTINO
    FROM DECLARANTE D LEFT JOIN PERSONAS P ON P.NIF = D.NIF;

CREATE VIEW LST02 AS
    SELECT D.NIF_DEC, D.NIF, D.COD_REP, D.COD_DON,
           CASE WHEN D.COD_REP <> 0 THEN D.NOMBRE_REP ELSE P.NOMBRE END AS NOMBRE,
           CASE WHEN D.NIF = printf('~~%07d', D.COD_DON) THEN 'X0000000T' ELSE D.NIF END AS NIF_LISTA,
           D.PRO_DES AS PROVINCIA, D.NATURALEZA, D.CLAVE, D.DON_DIN, D.DON_ESP, D.REVOCACION
    FROM DONANTE D LEFT JOIN PERSONAS P ON P.NIF = D.NIF;

-- The declarations of the submission list: one row per declarant, with its
-- donors counted, the declaration's total (its donations in money that are
-- not revoked, REVOCACION "X" in either case) and its last submission
-- (DESTINO "P" printed, "I" internet file, "N" not yet submitted) described
-- in both languages.
CREATE VIEW LST03 AS
    SELECT D.NIF AS NIF, P.NOMBRE AS NOMBRE, 2004 AS EJERCICIO,
           P.PRO_DES AS PROVINCIA, COALESCE(P.PRO_COD, 0) AS COD_PROVINCIA,
           (SELECT COUNT(*) FROM DONANTE N WHERE N.NIF_DEC = D.NIF) AS NUM_DONANTES,
           (SELECT ROUND(TOTAL(N.DON_DIN), 2) FROM DONANTE N
            WHERE N.NIF_DEC = D.NIF AND UPPER(TRIM(COALESCE(N.REVOCACION, ''))) <> 'X') AS IMPORTE,
           COALESCE(NULLIF(UPPER(TRIM(D.DESTINO)), ''), 'N') AS DESTINO,
           CASE COALESCE(NULLIF(UPPER(TRIM(D.DESTINO)), ''), 'N')
               WHEN 'P' THEN 'Impresa' WHEN 'I' THEN 'Internet' ELSE 'Sin presentar' END AS DES_DESTINO_CAS,
           CASE COALESCE(NULLIF(UPPER(TRIM(D.DESTINO)), ''), 'N')
               WHEN 'P' THEN 'Inprimatua' WHEN 'I' THEN 'Internet' ELSE 'Aurkeztu gabe' END AS DES_DESTINO_EUS,
           D.FECHA AS FECHA, D.HORA AS HORA
    FROM DECLARANTE D LEFT JOIN PERSONAS P ON P.NIF = D.NIF;

-- What a backup holds, for the report shown before a restore: the presenter
-- (NIF and name) and one row per declarant in the order of the report's
-- columns, the amount (the declaration's total, as in the submission list)
-- written as the lists show it (1.234,56). A database without
-- RESUMEN_DECLARANTES is no backup of this exercise.
CREATE VIEW RESUMEN_PRESENTADOR AS
    SELECT P.NIF AS NIF, N.NOMBRE AS NOMBRE
    FROM PRESENTADOR P LEFT JOIN PERSONAS N ON N.NIF = P.NIF;

CREATE VIEW RESUMEN_DECLARANTES AS
    SELECT NIF, NOMBRE, PROVINCIA, NUM_DONANTES,
           CASE WHEN IMP < 0 THEN '-' ELSE '' END
           || REPLACE(printf('%,d', CAST(ABS(IMP) AS INTEGER)), ',', '.')
           || ',' || substr(printf('%.2f', ABS(IMP)), -2) AS IMPORTE
    FROM (SELECT D.NIF AS NIF, P.NOMBRE AS NOMBRE, P.PRO_DES AS PROVINCIA,
                 (SELECT COUNT(*) FROM DONANTE N WHERE N.NIF_DEC = D.NIF) AS NUM_DONANTES,
                 (SELECT ROUND(TOTAL(N.DON_DIN), 2) FROM DONANTE N
                  WHERE N.NIF_DEC = D.NIF AND UPPER(TRIM(COALESCE(N.REVOCACION, ''))) <> 'X') AS IMP
          FROM DECLARANTE D LEFT JOIN PERSONAS P ON P.NIF = D.NIF)
    ORDER BY NIF;

-- The donor query of one declarant (NIF_DEC): one row per donor entry, with
-- the marks that the query window selects by (ESPECIE "E" in kind or "D" in
-- money, REPRESENTANTE 1 for a represented minor, REVOCADA "S" or "N") and
-- those it shows, worded in the window's language (DON_ESP_PAN,
-- REVOCACION_PAN). A donor stored under its internal number shows X0000000T.
-- Without an order of the user's the entries come in the order they were made.
CREATE VIEW CONSULTA_DON_CAS AS
    SELECT D.NIF_DEC AS NIF_DEC, D.COD_DON AS COD_DON,
           CASE WHEN D.NIF = printf('~~%07d', D.COD_DON) THEN 'X0000000T' ELSE D.NIF END AS NIF,
           CASE WHEN D.COD_REP <> 0 THEN D.NOMBRE_REP ELSE P.NOMBRE END AS NOMBRE,
           D.PRO_DES AS PROVINCIA, D.NATURALEZA AS NATURALEZA,
           CASE WHEN D.COD_REP <> 0 THEN 1 ELSE 0 END AS REPRESENTANTE,
           D.CLAVE AS CLAVE,
           CASE WHEN UPPER(TRIM(COALESCE(D.DON_ESP, ''))) = 'X' THEN 'E' ELSE 'D' END AS ESPECIE,
           CASE WHEN UPPER(TRIM(COALESCE(D.DON_ESP, ''))) = 'X' THEN 'SI' ELSE 'NO' END AS DON_ESP_PAN,
           D.DON_DIN AS DON_DIN,
           CASE WHEN UPPER(TRIM(COALESCE(D.REVOCACION, ''))) = 'X' THEN 'S' ELSE 'N' END AS REVOCADA,
           CASE WHEN UPPER(TRIM(COALESCE(D.REVOCACION, ''))) = 'X' THEN 'SI' ELSE 'NO' END AS REVOCACION_PAN,
           D.EJERCICIO_REV AS EJERCICIO_REV
    FROM DONANTE D LEFT JOIN PERSONAS P ON P.NIF = D.NIF
    ORDER BY D.COD_DON;

CREATE VIEW CONSULTA_DON_EUS AS
    SELECT NIF_DEC, COD_DON, NIF, NOMBRE, PROVINCIA, NATURALEZA, REPRESENTANTE, CLAVE, ESPECIE,
           CASE WHEN ESPECIE = 'E' THEN 'BAI' ELSE 'EZ' END AS DON_ESP_PAN,
           DON_DIN, REVOCADA,
           CASE WHEN REVOCADA = 'S' THEN 'BAI' ELSE 'EZ' END AS REVOCACION_PAN,
           EJERCICIO_REV
    FROM CONSULTA_DON_CAS
    ORDER BY COD_DON;

-- Parameterised queries: the donors of one declarant (:P1) for the choice of
-- certificates; a donor stored under its internal number shows X0000000T.
CREATE TABLE QUERYDEFS (
    NAME TEXT NOT NULL COLLATE NOCASE PRIMARY KEY,
    SQL  TEXT NOT NULL
);
INSERT INTO QUERYDEFS (NAME, SQL) VALUES
    ('LISTA_DONANTES_ORDEN_NOMBRE',
     'SELECT NIF, COD_REP, NOMBRE, COD_DON, '
     || 'CASE WHEN NIF = printf(''~~%07d'', COD_DON) THEN ''X0000000T'' ELSE NIF END AS NIF_LISTA '
     || 'FROM LST02 WHERE NIF_DEC = :P1 ORDER BY NOMBRE, NIF, COD_REP'),
    ('LISTA_DONANTES_ORDEN_NIF',
     'SELECT NIF, COD_REP, NOMBRE, COD_DON, '
     || 'CASE WHEN NIF = printf(''~~%07d'', COD_DON) THEN ''X0000000T'' ELSE NIF END AS NIF_LISTA '
     || 'FROM LST02 WHERE NIF_DEC = :P1 ORDER BY NIF, COD_REP, NOMBRE');
