-- Object dictionary: every property of the objects of the declaration, in
-- the order the windows, files and validation walk them.
--
-- Field counters: each object keeps its own hundred (presenter 1xx, declarant
-- 2xx, donor 3xx, totals 4xx, donor record 5xx), so the objects that fill one
-- record never share a counter; 0 keeps a property out of every record.
-- Amounts carry the tag IMP: their file texts lose the decimal point.


-- PRESENTADOR
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('PRESENTADOR', 1, 'COD_PRESENTADOR', 'Código del presentador', 'Aurkezlearen kodea', 'STR', 'S', 'PRESENTADOR', 11, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 11, 'AN', 11, 'N', 0, ''),
    ('PRESENTADOR', 2, 'NIF', 'NIF del presentador', 'Aurkezlearen IFZ', 'STR', 'S', '', 9, '', 101, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('PRESENTADOR', 3, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 102, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('PRESENTADOR', 4, 'SIGLAS', 'Tipo de vía', 'Bide mota', 'STR', 'S', '', 2, '', 103, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 5, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', 'S', '', 25, '', 104, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('PRESENTADOR', 6, 'NUMERO', 'Número', 'Zenbakia', 'LNG', 'N', '0', 5, '', 105, NULL, '', 'ENTERO', NULL, 'N', 5, 'N', 5, 'N', 0, ''),
    ('PRESENTADOR', 7, 'LETRA', 'Letra', 'Letra', 'STR', 'N', '', 1, '', 106, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('PRESENTADOR', 8, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', 'N', '', 2, '', 107, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 9, 'PISO', 'Piso', 'Solairua', 'STR', 'N', '', 2, '', 108, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 10, 'MANO', 'Puerta', 'Atea', 'STR', 'N', '', 2, '', 109, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 11, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'S', '', 25, '', 110, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('PRESENTADOR', 12, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', '0', 2, '', 111, NULL, '', 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, ''),
    ('PRESENTADOR', 13, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'S', '', 25, '', 112, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('PRESENTADOR', 14, 'CP', 'Código postal', 'Posta kodea', 'STR', 'S', '', 5, '', 113, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('PRESENTADOR', 15, 'TIPO_CONTACTO', 'Persona de contacto: la misma u otra', 'Harremanetarako pertsona: bera edo beste bat', 'STR', 'S', 'O', 1, '', 114, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('PRESENTADOR', 16, 'NOM_CONTACTO', 'Apellidos y nombre de la persona de contacto', 'Harremanetarako pertsonaren abizenak eta izena', 'STR', 'S', '', 40, '', 115, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('PRESENTADOR', 17, 'TEL_CONTACTO', 'Teléfono de la persona de contacto', 'Harremanetarako pertsonaren telefonoa', 'STR', 'S', '', 9, '', 116, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('PRESENTADOR', 18, 'NOMBRE_REP', 'Apellidos y nombre del representante del presentador', 'Aurkezlearen ordezkariaren abizenak eta izena', 'STR', 'N', '', 40, '', 117, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('PRESENTADOR', 19, 'CARGO_REP', 'Cargo o empleo del representante del presentador', 'Aurkezlearen ordezkariaren kargua edo lanpostua', 'STR', 'N', '', 25, '', 118, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, '');

-- DECLARANTE
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('DECLARANTE', 1, 'NIF', 'NIF del declarante', 'Aitortzailearen IFZ', 'STR', 'S', '', 9, '', 201, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('DECLARANTE', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 202, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DECLARANTE', 3, 'SIGLAS', 'Tipo de vía', 'Bide mota', 'STR', 'N', '', 2, '', 203, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 4, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', 'N', '', 25, '', 204, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 5, 'NUMERO', 'Número', 'Zenbakia', 'LNG', 'N', '0', 5, '', 205, NULL, '', 'ENTERO', NULL, 'N', 5, 'N', 5, 'N', 0, ''),
    ('DECLARANTE', 6, 'LETRA', 'Letra', 'Letra', 'STR', 'N', '', 1, '', 206, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DECLARANTE', 7, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', 'N', '', 2, '', 207, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 8, 'PISO', 'Piso', 'Solairua', 'STR', 'N', '', 2, '', 208, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 9, 'MANO', 'Puerta', 'Atea', 'STR', 'N', '', 2, '', 209, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 10, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'N', '', 25, '', 210, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 11, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', '0', 2, '', 211, NULL, '', 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, ''),
    ('DECLARANTE', 12, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'N', '', 25, '', 212, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 13, 'CP', 'Código postal', 'Posta kodea', 'STR', 'N', '', 5, '', 213, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('DECLARANTE', 14, 'TIPO_CONTACTO', 'Persona de contacto: la misma u otra', 'Harremanetarako pertsona: bera edo beste bat', 'STR', 'S', 'O', 1, '', 214, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DECLARANTE', 15, 'NOM_CONTACTO', 'Apellidos y nombre de la persona de contacto', 'Harremanetarako pertsonaren abizenak eta izena', 'STR', 'S', '', 40, '', 215, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DECLARANTE', 16, 'TEL_CONTACTO', 'Teléfono de la persona de contacto', 'Harremanetarako pertsonaren telefonoa', 'STR', 'S', '', 9, '', 216, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('DECLARANTE', 17, 'NOMBRE_REP', 'Apellidos y nombre del representante del declarante', 'Aitortzailearen ordezkariaren abizenak eta izena', 'STR', 'N', '', 40, '', 217, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DECLARANTE', 18, 'CARGO_REP', 'Cargo o empleo del representante del declarante', 'Aitortzailearen ordezkariaren kargua edo lanpostua', 'STR', 'N', '', 25, '', 218, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 19, 'TIPO', 'Tipo de declaración: normal, complementaria o sustitutiva', 'Aitorpen mota: arrunta, osagarria edo ordezkoa', 'STR', 'S', 'N', 1, '', 219, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DECLARANTE', 20, 'REG_FISCAL', 'Régimen fiscal de deducciones', 'Kenkarien zerga-araubidea', 'LNG', 'S', '1', 1, '', 220, NULL, '', 'ENTERO', NULL, 'N', 1, 'N', 1, 'N', 0, '');

-- DONANTE
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('DONANTE', 1, 'NIF', 'NIF del donante o de su representante legal', 'Emailearen edo haren legezko ordezkariaren IFZ', 'STR', 'N', '', 9, '', 301, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('DONANTE', 2, 'NIF_INTERNO', 'Número interno del donante sin NIF', 'IFZrik gabeko emailearen barne-zenbakia', 'STR', 'N', '', 11, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 11, 'AN', 11, 'N', 0, ''),
    ('DONANTE', 3, 'COD_REP', 'Número del menor representado', 'Ordezkatutako adingabearen zenbakia', 'STR', 'N', '0', 3, '', 302, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('DONANTE', 4, 'COD_DON', 'Código del donante', 'Emailearen kodea', 'LNG', 'N', '0', 9, '', 303, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('DONANTE', 5, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'N', '', 40, '', 304, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DONANTE', 6, 'NOMBRE_REP', 'Apellidos y nombre del menor representado', 'Ordezkatutako adingabearen abizenak eta izena', 'STR', 'N', '', 40, '', 305, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DONANTE', 7, 'PROVINCIA', 'Provincia del domicilio del donante', 'Emailearen egoitzaren probintzia', 'STR', 'S', '', 25, '', 306, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DONANTE', 8, 'COD_PRO', 'Código de provincia del donante', 'Emailearen probintziaren kodea', 'LNG', 'N', '0', 2, '', 307, NULL, '', 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, ''),
    ('DONANTE', 9, 'NATURALEZA', 'Naturaleza del donante', 'Emailearen izaera', 'STR', 'S', '', 1, '', 308, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 10, 'CLAVE', 'Clave de la donación', 'Dohaintzaren gakoa', 'STR', 'N', '', 1, '', 309, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 11, 'DON_DIN', 'Importe del donativo', 'Dohaintzaren zenbatekoa', 'CUR', 'N', '0', 13, 'IMP', 310, NULL, '', 'IMPORTE', 2, 'N', 13, 'N', 13, 'N', 0, ''),
    ('DONANTE', 12, 'DON_ESP', 'Donativo en especie', 'Gauzazko dohaintza', 'STR', 'N', '', 1, '', 311, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 13, 'REVOCACION', 'Donación revocada', 'Ezeztatutako dohaintza', 'STR', 'N', '', 1, '', 312, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 14, 'EJERCICIO_REV', 'Ejercicio en que se hizo la donación revocada', 'Ezeztatutako dohaintza egin zen ekitaldia', 'LNG', 'N', '0', 4, '', 313, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('DONANTE', 15, 'POR_DED', 'Porcentaje de deducción', 'Kenkariaren ehunekoa', 'CUR', 'N', '0', 5, 'IMP', 314, NULL, '', 'PORCENTAJE', 2, 'N', 5, 'N', 5, 'N', 0, '');

-- OTROS
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('OTROS', 1, 'MODELO', 'Modelo', 'Eredua', 'STR', 'N', '182', 3, '', 401, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('OTROS', 2, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '2004', 4, '', 402, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('OTROS', 3, 'FIRMA_LOC', 'Lugar de la firma', 'Sinatzeko tokia', 'STR', 'N', '', 25, '', 403, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('OTROS', 4, 'FIRMA_DIA', 'Día de la firma', 'Sinatzeko eguna', 'STR', 'N', '', 2, '', 404, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('OTROS', 5, 'FIRMA_MES', 'Mes de la firma', 'Sinatzeko hilabetea', 'STR', 'N', '', 10, '', 405, NULL, '', 'TEXTO', NULL, 'AN', 10, 'AN', 10, 'N', 0, ''),
    ('OTROS', 6, 'FIRMA_ANO', 'Año de la firma', 'Sinatzeko urtea', 'STR', 'N', '', 4, '', 406, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('OTROS', 7, 'TIPO_REG_0', 'Tipo de registro del presentador', 'Aurkezlearen erregistro mota', 'STR', 'N', '0', 1, '', 407, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 8, 'TIPO_REG_1', 'Tipo de registro del declarante', 'Aitortzailearen erregistro mota', 'STR', 'N', '1', 1, '', 408, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 9, 'TIPO_REG_2', 'Tipo de registro del donante', 'Emailearen erregistro mota', 'STR', 'N', '2', 1, '', 409, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 10, 'TIPO_REG_6', 'Tipo de registro de totales del presentador', 'Aurkezlearen guztizkoen erregistro mota', 'STR', 'N', '6', 1, '', 410, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 11, 'TIPO_REG_8', 'Tipo de registro de totales del declarante', 'Aitortzailearen guztizkoen erregistro mota', 'STR', 'N', '8', 1, '', 411, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 12, 'REF_6', 'Referencia del presentador', 'Aurkezlearen erreferentzia', 'STR', 'N', '', 9, '', 412, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('OTROS', 13, 'REF_8', 'Referencia del declarante', 'Aitortzailearen erreferentzia', 'STR', 'N', '', 9, '', 413, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('OTROS', 14, 'COMPLEMENTARIA', 'Declaración complementaria', 'Aitorpen osagarria', 'STR', 'N', '', 1, '', 414, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 15, 'SUSTITUTIVA', 'Declaración sustitutiva', 'Ordezko aitorpena', 'STR', 'N', '', 1, '', 415, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 16, 'IMP_TOT_DON_DIN', 'Importe total de los donativos', 'Dohaintzen zenbateko osoa', 'CUR', 'N', '0', 15, 'IMP', 416, NULL, '', 'IMPORTE', 2, 'N', 15, 'N', 15, 'N', 0, ''),
    ('OTROS', 17, 'TOT_DON', 'Número de donantes del declarante', 'Aitortzailearen emaile kopurua', 'LNG', 'N', '0', 9, '', 417, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('OTROS', 18, 'TOT_DECLARANTES', 'Número total de declarantes', 'Aitortzaileen kopuru osoa', 'LNG', 'N', '0', 9, '', 418, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('OTROS', 19, 'TOT_DONANTES', 'Número total de donantes', 'Emaileen kopuru osoa', 'LNG', 'N', '0', 9, '', 419, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, '');

-- REG_DONANTE
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('REG_DONANTE', 1, 'NIF_DON', 'NIF del donante', 'Emailearen IFZ', 'STR', 'N', '', 9, '', 501, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('REG_DONANTE', 2, 'NIF_REP', 'NIF del representante legal', 'Legezko ordezkariaren IFZ', 'STR', 'N', '', 9, '', 502, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('REG_DONANTE', 3, 'NOMBRE', 'Apellidos y nombre del donante', 'Emailearen abizenak eta izena', 'STR', 'N', '', 40, '', 503, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, '');
