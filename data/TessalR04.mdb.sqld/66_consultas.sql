-- The donor query window F_CONSULTAS: which of its boxes select rows of the
-- data database's saved query (CONSULTA_DON_CAS, or CONSULTA_DON_EUS in
-- Basque) and how, which columns of that query its result list shows, and
-- the memory object CONSULTAS that its free boxes are bound to.
--
-- A selection row compares the box of index INDICE with the query column
-- NOMBRE_BD through OPERADOR; TIPO_DATO_BD is the form of the value ("TXT"
-- text, "FEC" date, "IMP" amount, "NUM" number). ESPECIAL marks a carrier
-- box, one that the window fills itself from the declarant combo or an
-- option group; such boxes are hidden and survive the clearing.
--
-- An output row is one column of the query in the list and the printout:
-- captions and their short forms (totals line, printed header), ALINEACION
-- "I" left, "D" right, "C" centred, LONGITUD the width of its values when
-- the list is sorted by it, ANCHURA_PAN its width on screen in twips,
-- ANCHURA_IMP its printed width in characters, TOTALIZAR a totalled column,
-- INVISIBLE a column selected but not listed. The donation totals read the
-- visible columns DON_DIN and REVOCACION_PAN of every listed row.

CREATE TABLE CONSULTA_CAMPOS_SELECCION (
    NOMBRE_PANTALLA TEXT    NOT NULL COLLATE NOCASE,
    NOMBRE_BD       TEXT    NOT NULL,
    DESCRIPCION     TEXT,
    TIPO_DATO_BD    TEXT    NOT NULL CHECK (TIPO_DATO_BD IN ('TXT', 'FEC', 'IMP', 'NUM')),
    INDICE          INTEGER NOT NULL,
    ESPECIAL        TEXT,
    OPERADOR        TEXT    NOT NULL,
    PRIMARY KEY (NOMBRE_PANTALLA, INDICE)
);

CREATE TABLE CONSULTA_CAMPOS_SALIDA (
    NOMBRE_PANTALLA TEXT    NOT NULL COLLATE NOCASE,
    NOMBRE_BD       TEXT    NOT NULL,
    DES_CAS         TEXT    NOT NULL,
    DES_CAS_ABR     TEXT,
    DES_EUS         TEXT    NOT NULL,
    DES_EUS_ABR     TEXT,
    ALINEACION      TEXT,
    LONGITUD        INTEGER,
    TIPO_DATO       TEXT    NOT NULL CHECK (TIPO_DATO IN ('TXT', 'FEC', 'IMP', 'NUM')),
    ANCHURA_PAN     INTEGER,
    ANCHURA_IMP     INTEGER,
    TOTALIZAR       TEXT,
    INVISIBLE       TEXT,
    ORDEN           INTEGER NOT NULL,
    PRIMARY KEY (NOMBRE_PANTALLA, ORDEN)
);

INSERT INTO CONSULTA_CAMPOS_SELECCION (NOMBRE_PANTALLA, NOMBRE_BD, DESCRIPCION, TIPO_DATO_BD, INDICE, ESPECIAL,
                                       OPERADOR) VALUES
    ('F_CONSULTAS', 'NIF_DEC', 'NIF del declarante', 'TXT', 0, 'S', '='),
    ('F_CONSULTAS', 'PROVINCIA', 'Provincia del donante', 'TXT', 1, NULL, '='),
    ('F_CONSULTAS', 'NOMBRE', 'Apellidos y nombre o razón social del donante', 'TXT', 2, NULL, 'LIKE'),
    ('F_CONSULTAS', 'CLAVE', 'Clave de la donación', 'TXT', 3, 'S', '='),
    ('F_CONSULTAS', 'DON_DIN', 'Importe o valoración desde', 'IMP', 6, NULL, '>='),
    ('F_CONSULTAS', 'DON_DIN', 'Importe o valoración hasta', 'IMP', 7, NULL, '<='),
    ('F_CONSULTAS', 'ESPECIE', 'Donativo en especie (E) o dinerario (D)', 'TXT', 8, 'S', '='),
    ('F_CONSULTAS', 'REPRESENTANTE', 'Donante representado (1) o no (0)', 'NUM', 9, 'S', '='),
    ('F_CONSULTAS', 'NATURALEZA', 'Naturaleza del donante', 'TXT', 10, NULL, '='),
    ('F_CONSULTAS', 'REVOCADA', 'Donación revocada (S) o no (N)', 'TXT', 11, 'S', '='),
    ('F_CONSULTAS', 'EJERCICIO_REV', 'Ejercicio de la donación revocada', 'NUM', 12, NULL, '=');

INSERT INTO CONSULTA_CAMPOS_SALIDA (NOMBRE_PANTALLA, NOMBRE_BD, DES_CAS, DES_CAS_ABR, DES_EUS, DES_EUS_ABR,
                                    ALINEACION, LONGITUD, TIPO_DATO, ANCHURA_PAN, ANCHURA_IMP, TOTALIZAR,
                                    INVISIBLE, ORDEN) VALUES
    ('F_CONSULTAS', 'NIF', 'NIF', 'NIF', 'IFZ', 'IFZ', 'I', 9, 'TXT', 1200, 9, NULL, NULL, 1),
    ('F_CONSULTAS', 'NOMBRE', 'Apellidos y nombre o razón social', 'Nombre',
     'Abizenak eta izena edo sozietatearen izena', 'Izena', 'I', 40, 'TXT', 3450, 40, NULL, NULL, 2),
    ('F_CONSULTAS', 'PROVINCIA', 'Provincia', 'Provincia', 'Probintzia', 'Probintzia', 'I', 25, 'TXT', 1500, 20,
     NULL, NULL, 3),
    ('F_CONSULTAS', 'NATURALEZA', 'Naturaleza', 'Nat.', 'Izaera', 'Izaera', 'C', 1, 'TXT', 1140, 6, NULL, NULL, 4),
    ('F_CONSULTAS', 'CLAVE', 'Clave', 'Clave', 'Gakoa', 'Gakoa', 'C', 1, 'TXT', 660, 5, NULL, NULL, 5),
    ('F_CONSULTAS', 'DON_ESP_PAN', 'En especie', 'Esp.', 'Gauzazkoa', 'Gauz.', 'C', 2, 'TXT', 1050, 5, NULL, NULL,
     6),
    ('F_CONSULTAS', 'DON_DIN', 'Importe', 'Importe', 'Zenbatekoa', 'Zenbatekoa', 'D', 13, 'IMP', 1350, 16, 'S',
     NULL, 7),
    ('F_CONSULTAS', 'REVOCACION_PAN', 'Revocada', 'Rev.', 'Ezeztatua', 'Ezez.', 'C', 2, 'TXT', 1050, 5, NULL,
     NULL, 8),
    ('F_CONSULTAS', 'EJERCICIO_REV', 'Ejercicio revocación', 'Ejerc.', 'Ezeztapen-ekitaldia', 'Ekit.', 'D', 4,
     'NUM', 1650, 6, NULL, NULL, 9);

-- The query's free boxes (the carrier boxes are bound to nothing).
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('CONSULTAS', 1, 'NOMBRE', 'Apellidos y nombre o razón social del donante', 'Emailearen abizenak eta izena edo sozietatearen izena', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('CONSULTAS', 2, 'PROVINCIA', 'Provincia del donante', 'Emailearen probintzia', 'STR', 'N', '', 25, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('CONSULTAS', 3, 'NATURALEZA', 'Naturaleza del donante', 'Emailearen izaera', 'STR', 'N', '', 1, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('CONSULTAS', 4, 'IMPORTE_DESDE', 'Importe o valoración desde', 'Zenbatekoa edo balioespena, hemendik', 'CUR', 'N', '0', 13, '', 0, NULL, '', 'IMPORTE', 2, 'N', 13, 'N', 13, 'N', 0, ''),
    ('CONSULTAS', 5, 'IMPORTE_HASTA', 'Importe o valoración hasta', 'Zenbatekoa edo balioespena, hona arte', 'CUR', 'N', '0', 13, '', 0, NULL, '', 'IMPORTE', 2, 'N', 13, 'N', 13, 'N', 0, ''),
    ('CONSULTAS', 6, 'EJERCICIO_REV', 'Ejercicio de la donación revocada', 'Ezeztatutako dohaintzaren ekitaldia', 'LNG', 'N', '0', 4, '', 0, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, '');

-- An amount typed as a bound from or to: two decimals, groups of three, no
-- sign; an empty box (zero) selects nothing.
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
                                     CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA,
                                     CUALQUIER_CARACTER, ALFABETICOS, DIGITOS, ESPACIOS, OTROS_CARACTERES,
                                     PROHIBIDOS) VALUES
    ('CONSULTA_IMPORTE', 'IMPORTE', 'S', 'N', 0, 2, 'N', 'N', 'N', 'N', 'S', 'N', 'N', 'S', 'N', '', '');
