-- Object dictionary: every property of the objects of the declaration, in
-- the order the windows, files and validation walk them.
--
-- Field counters follow the records they reach: 1 to 99 record "0", 6xx
-- record "6", 1xx record "1", 8xx record "8", 2xx record "2" of the
-- declaration data file; 3xx "R01", 4xx "R04", 5xx "R05" of the certificate
-- data file. A property's CONTADOR is its field in the first of these
-- records that carries it; its fields in later records are listed in TAG as
-- "C" and the counter, so that the file builders repeat the value there. No
-- counter, own or listed, is used twice. 0 keeps a property out of every
-- record. Amounts carry the tag IMP: their file texts lose the decimal point.
--
-- Box numbers (PARTIDA) are those of the donation certificate; the
-- certificate data file carries each valued one in a box record.
-- MODIMP/README.md (beside this folder) follows every value to the files.


-- PRESENTADOR
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('PRESENTADOR', 1, 'COD_PRESENTADOR', 'Código del presentador', 'Aurkezlearen kodea', 'STR', 'S', 'PRESENTADOR', 11, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 11, 'AN', 11, 'N', 0, ''),
    ('PRESENTADOR', 2, 'NIF', 'NIF del presentador', 'Aurkezlearen IFZ', 'STR', 'S', '', 9, 'C603', 3, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('PRESENTADOR', 3, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, '', 4, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('PRESENTADOR', 4, 'SIGLAS', 'Tipo de vía', 'Bide mota', 'STR', 'S', '', 2, '', 5, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 5, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', 'S', '', 25, '', 6, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('PRESENTADOR', 6, 'NUMERO', 'Número', 'Zenbakia', 'LNG', 'N', '0', 5, '', 7, NULL, '', 'ENTERO', NULL, 'N', 5, 'N', 5, 'N', 0, ''),
    ('PRESENTADOR', 7, 'LETRA', 'Letra', 'Letra', 'STR', 'N', '', 1, '', 8, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('PRESENTADOR', 8, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', 'N', '', 2, '', 9, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 9, 'PISO', 'Piso', 'Solairua', 'STR', 'N', '', 2, '', 10, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 10, 'MANO', 'Puerta', 'Atea', 'STR', 'N', '', 2, '', 11, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('PRESENTADOR', 11, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'S', '', 25, '', 15, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('PRESENTADOR', 12, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', '0', 2, '', 14, NULL, '', 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, ''),
    ('PRESENTADOR', 13, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'S', '', 25, '', 13, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('PRESENTADOR', 14, 'CP', 'Código postal', 'Posta kodea', 'STR', 'S', '', 5, '', 12, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('PRESENTADOR', 15, 'TIPO_CONTACTO', 'Persona de contacto: la misma u otra', 'Harremanetarako pertsona: bera edo beste bat', 'STR', 'S', 'O', 1, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('PRESENTADOR', 16, 'NOM_CONTACTO', 'Apellidos y nombre de la persona de contacto', 'Harremanetarako pertsonaren abizenak eta izena', 'STR', 'S', '', 40, '', 606, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('PRESENTADOR', 17, 'TEL_CONTACTO', 'Teléfono de la persona de contacto', 'Harremanetarako pertsonaren telefonoa', 'STR', 'S', '', 9, '', 605, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('PRESENTADOR', 18, 'NOMBRE_REP', 'Apellidos y nombre del representante del presentador', 'Aurkezlearen ordezkariaren abizenak eta izena', 'STR', 'N', '', 40, '', 607, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('PRESENTADOR', 19, 'CARGO_REP', 'Cargo o empleo del representante del presentador', 'Aurkezlearen ordezkariaren kargua edo lanpostua', 'STR', 'N', '', 25, '', 608, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, '');

-- DECLARANTE
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('DECLARANTE', 1, 'NIF', 'NIF del declarante', 'Aitortzailearen IFZ', 'STR', 'S', '', 9, 'C203,C803,C301', 103, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('DECLARANTE', 2, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'S', '', 40, 'C805,C302', 104, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DECLARANTE', 3, 'SIGLAS', 'Tipo de vía', 'Bide mota', 'STR', 'N', '', 2, 'C303', 105, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 4, 'VIA', 'Nombre de la vía pública', 'Bide publikoaren izena', 'STR', 'N', '', 25, 'C304', 106, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 5, 'NUMERO', 'Número', 'Zenbakia', 'LNG', 'N', '0', 5, 'C305', 107, NULL, '', 'ENTERO', NULL, 'N', 5, 'N', 5, 'N', 0, ''),
    ('DECLARANTE', 6, 'LETRA', 'Letra', 'Letra', 'STR', 'N', '', 1, '', 108, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DECLARANTE', 7, 'ESCALERA', 'Escalera', 'Eskailera', 'STR', 'N', '', 2, '', 109, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 8, 'PISO', 'Piso', 'Solairua', 'STR', 'N', '', 2, '', 110, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 9, 'MANO', 'Puerta', 'Atea', 'STR', 'N', '', 2, '', 111, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('DECLARANTE', 10, 'PROVINCIA', 'Provincia', 'Probintzia', 'STR', 'N', '', 25, 'C309', 115, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 11, 'PROVINCIA_COD', 'Código de provincia', 'Probintziaren kodea', 'LNG', 'N', '0', 2, 'C308', 114, NULL, '', 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, ''),
    ('DECLARANTE', 12, 'MUNICIPIO', 'Municipio', 'Udalerria', 'STR', 'N', '', 25, 'C307', 113, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 13, 'CP', 'Código postal', 'Posta kodea', 'STR', 'N', '', 5, 'C306', 112, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('DECLARANTE', 14, 'TIPO_CONTACTO', 'Persona de contacto: la misma u otra', 'Harremanetarako pertsona: bera edo beste bat', 'STR', 'S', 'O', 1, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DECLARANTE', 15, 'NOM_CONTACTO', 'Apellidos y nombre de la persona de contacto', 'Harremanetarako pertsonaren abizenak eta izena', 'STR', 'S', '', 40, '', 117, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DECLARANTE', 16, 'TEL_CONTACTO', 'Teléfono de la persona de contacto', 'Harremanetarako pertsonaren telefonoa', 'STR', 'S', '', 9, '', 116, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('DECLARANTE', 17, 'NOMBRE_REP', 'Apellidos y nombre del representante del declarante', 'Aitortzailearen ordezkariaren abizenak eta izena', 'STR', 'N', '', 40, '', 118, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DECLARANTE', 18, 'CARGO_REP', 'Cargo o empleo del representante del declarante', 'Aitortzailearen ordezkariaren kargua edo lanpostua', 'STR', 'N', '', 25, '', 119, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DECLARANTE', 19, 'TIPO', 'Tipo de declaración: normal, complementaria o sustitutiva', 'Aitorpen mota: arrunta, osagarria edo ordezkoa', 'STR', 'S', 'N', 1, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DECLARANTE', 20, 'REG_FISCAL', 'Régimen fiscal de deducciones', 'Kenkarien zerga-araubidea', 'LNG', 'S', '1', 1, '', 123, NULL, '', 'ENTERO', NULL, 'N', 1, 'N', 1, 'N', 0, '');

-- DONANTE
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('DONANTE', 1, 'NIF', 'NIF del donante o de su representante legal', 'Emailearen edo haren legezko ordezkariaren IFZ', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('DONANTE', 2, 'NIF_INTERNO', 'Número interno del donante sin NIF', 'IFZrik gabeko emailearen barne-zenbakia', 'STR', 'N', '', 11, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 11, 'AN', 11, 'N', 0, ''),
    ('DONANTE', 3, 'COD_REP', 'Número del menor representado', 'Ordezkatutako adingabearen zenbakia', 'STR', 'N', '0', 3, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('DONANTE', 4, 'COD_DON', 'Código del donante', 'Emailearen kodea', 'LNG', 'N', '0', 9, '', 0, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('DONANTE', 5, 'NOMBRE', 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'STR', 'N', '', 40, '', 503, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DONANTE', 6, 'NOMBRE_REP', 'Apellidos y nombre del menor representado', 'Ordezkatutako adingabearen abizenak eta izena', 'STR', 'N', '', 40, '', 504, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('DONANTE', 7, 'PROVINCIA', 'Provincia del domicilio del donante', 'Emailearen egoitzaren probintzia', 'STR', 'S', '', 25, '', 506, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('DONANTE', 8, 'COD_PRO', 'Código de provincia del donante', 'Emailearen probintziaren kodea', 'LNG', 'N', '0', 2, 'C505', 207, NULL, '', 'CODIGO', NULL, 'N', 2, 'N', 2, 'N', 0, ''),
    ('DONANTE', 9, 'NATURALEZA', 'Naturaleza del donante', 'Emailearen izaera', 'STR', 'S', '', 1, '', 212, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 10, 'CLAVE', 'Clave de la donación', 'Dohaintzaren gakoa', 'STR', 'N', '', 1, '', 208, 991, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 11, 'DON_DIN', 'Importe del donativo', 'Dohaintzaren zenbatekoa', 'CUR', 'N', '0', 13, 'IMP', 210, 990, '', 'IMPORTE', 2, 'N', 13, 'N', 13, 'N', 0, ''),
    ('DONANTE', 12, 'DON_ESP', 'Donativo en especie', 'Gauzazko dohaintza', 'STR', 'N', '', 1, '', 211, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 13, 'REVOCACION', 'Donación revocada', 'Ezeztatutako dohaintza', 'STR', 'N', '', 1, '', 213, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('DONANTE', 14, 'EJERCICIO_REV', 'Ejercicio en que se hizo la donación revocada', 'Ezeztatutako dohaintza egin zen ekitaldia', 'LNG', 'N', '0', 4, '', 214, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('DONANTE', 15, 'POR_DED', 'Porcentaje de deducción', 'Kenkariaren ehunekoa', 'CUR', 'N', '0', 5, 'IMP', 209, NULL, '', 'PORCENTAJE', 2, 'N', 5, 'N', 5, 'N', 0, '');

-- OTROS
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('OTROS', 1, 'MODELO', 'Modelo', 'Eredua', 'STR', 'N', '182', 3, '', 402, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('OTROS', 2, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'N', '2004', 4, 'C102,C202,C602,C802', 2, 992, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('OTROS', 3, 'FIRMA_LOC', 'Lugar de la firma', 'Sinatzeko tokia', 'STR', 'N', '', 25, 'C808,C404', 611, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('OTROS', 4, 'FIRMA_DIA', 'Día de la firma', 'Sinatzeko eguna', 'STR', 'N', '', 2, 'C809,C405', 612, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('OTROS', 5, 'FIRMA_MES', 'Mes de la firma', 'Sinatzeko hilabetea', 'STR', 'N', '', 10, 'C810,C406', 613, NULL, '', 'TEXTO', NULL, 'AN', 10, 'AN', 10, 'N', 0, ''),
    ('OTROS', 6, 'FIRMA_ANO', 'Año de la firma', 'Sinatzeko urtea', 'STR', 'N', '', 4, 'C811,C407', 614, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('OTROS', 7, 'TIPO_REG_0', 'Tipo de registro del presentador', 'Aurkezlearen erregistro mota', 'STR', 'N', '0', 1, '', 1, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 8, 'TIPO_REG_1', 'Tipo de registro del declarante', 'Aitortzailearen erregistro mota', 'STR', 'N', '1', 1, '', 101, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 9, 'TIPO_REG_2', 'Tipo de registro del donante', 'Emailearen erregistro mota', 'STR', 'N', '2', 1, '', 201, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 10, 'TIPO_REG_6', 'Tipo de registro de totales del presentador', 'Aurkezlearen guztizkoen erregistro mota', 'STR', 'N', '6', 1, '', 601, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 11, 'TIPO_REG_8', 'Tipo de registro de totales del declarante', 'Aitortzailearen guztizkoen erregistro mota', 'STR', 'N', '8', 1, '', 801, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 12, 'REF_6', 'Referencia del presentador', 'Aurkezlearen erreferentzia', 'STR', 'N', '', 9, '', 604, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('OTROS', 13, 'REF_8', 'Referencia del declarante', 'Aitortzailearen erreferentzia', 'STR', 'N', '', 9, '', 804, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('OTROS', 14, 'COMPLEMENTARIA', 'Declaración complementaria', 'Aitorpen osagarria', 'STR', 'N', '', 1, '', 120, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 15, 'SUSTITUTIVA', 'Declaración sustitutiva', 'Ordezko aitorpena', 'STR', 'N', '', 1, '', 121, NULL, '', 'MARCA', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 16, 'IMP_TOT_DON_DIN', 'Importe total de los donativos', 'Dohaintzen zenbateko osoa', 'CUR', 'N', '0', 15, 'IMP', 807, NULL, '', 'IMPORTE', 2, 'N', 15, 'N', 15, 'N', 0, ''),
    ('OTROS', 17, 'TOT_DON', 'Número de donantes del declarante', 'Aitortzailearen emaile kopurua', 'LNG', 'N', '0', 9, '', 806, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('OTROS', 18, 'TOT_DECLARANTES', 'Número total de declarantes', 'Aitortzaileen kopuru osoa', 'LNG', 'N', '0', 9, '', 609, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('OTROS', 19, 'TOT_DONANTES', 'Número total de donantes', 'Emaileen kopuru osoa', 'LNG', 'N', '0', 9, '', 610, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('OTROS', 20, 'ORIGEN_FIC', 'Origen del fichero', 'Fitxategiaren jatorria', 'STR', 'N', 'Y', 1, '', 122, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 21, 'IDIOMA', 'Idioma del certificado', 'Ziurtagiriaren hizkuntza', 'STR', 'N', 'C', 1, '', 403, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 22, 'PIE_PAG', 'Pie de página del certificado', 'Ziurtagiriaren orri-oina', 'STR', 'N', '', 60, '', 408, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('OTROS', 23, 'REFERENCIA', 'Referencia del certificado', 'Ziurtagiriaren erreferentzia', 'STR', 'N', '', 13, '', 401, NULL, '', 'TEXTO', NULL, 'AN', 13, 'AN', 13, 'N', 0, ''),
    ('OTROS', 24, 'DINERARIO', 'Donativo dinerario', 'Diruzko dohaintza', 'STR', 'N', '', 1, '', 0, 993, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('OTROS', 25, 'ESPECIE', 'Donativo en especie', 'Gauzazko dohaintza', 'STR', 'N', '', 1, '', 0, 994, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, '');

-- REG_DONANTE
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('REG_DONANTE', 1, 'NIF_DON', 'NIF del donante', 'Emailearen IFZ', 'STR', 'N', '', 9, 'C501', 204, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('REG_DONANTE', 2, 'NIF_REP', 'NIF del representante legal', 'Legezko ordezkariaren IFZ', 'STR', 'N', '', 9, 'C502', 205, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('REG_DONANTE', 3, 'NOMBRE', 'Apellidos y nombre del donante', 'Emailearen abizenak eta izena', 'STR', 'N', '', 40, '', 206, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, '');
