-- Object dictionary of the attached documents: the memory objects CONTESTACION
-- (answer to a requirement), RECTIFICACION (rectification letter) and RECURSO
-- (appeal for reversal), and the list objects of the stored-documents lists.
--
-- TAG names the screen on which a property is entered, so that each screen's
-- check of obligatory data finds its own properties. CONTADOR is the field
-- counter of the printed pages (K_ + counter in _PRN/DEF_IMP_AX.TXT): 1 to 6
-- the header or the appealed act, 10 to 25 the taxpayer or appellant (and the
-- bank account), 30 to 41 the representative, 50 the signature, 51 the
-- number, 70 to 76 the kinds of act, 80 to 84 the guarantee, 104, 112 and 113
-- the counts of additional sheets. The listing lines of the pages (K_58 and
-- K_59, K_26 and K_27, K_103, K_111) belong to no property. NUM is a text's
-- length (65000 for the free texts) or an amount's decimals.
-- The representative's postcode is text like every other postcode. The list
-- objects hold the texts of their grid columns.

-- CONTESTACION
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('CONTESTACION', 1, 'CONT_SECUENCIA', 'Número de documento', 'Agiriaren zenbakia', 'LNG', 'N', '0', 9, '', 51, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('CONTESTACION', 2, 'CONT_ORGANO', 'Órgano', 'Organoa', 'STR', 'N', '', 60, 'F_CAB_REQ', 1, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('CONTESTACION', 3, 'CONT_NUM_REQ', 'Número de requerimiento', 'Agindeiaren zenbakia', 'STR', 'S', '', 20, 'F_CAB_REQ', 2, NULL, '', 'TEXTO', NULL, 'AN', 20, 'AN', 20, 'N', 0, ''),
    ('CONTESTACION', 4, 'CONT_CONC_IMP', 'Concepto impositivo', 'Zerga kontzeptua', 'STR', 'S', '', 100, 'F_CAB_REQ', 3, NULL, '', 'TEXTO', NULL, 'AN', 100, 'AN', 100, 'N', 0, ''),
    ('CONTESTACION', 5, 'CONT_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', '0', 4, 'F_CAB_REQ', 4, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('CONTESTACION', 6, 'CONT_PERIODO', 'Período', 'Aldia', 'STR', 'S', '', 3, 'F_CAB_REQ', 0, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('CONTESTACION', 7, 'CONT_PER_DES', 'Descripción del período', 'Aldiaren azalpena', 'STR', 'N', '', 40, '', 5, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('CONTESTACION', 8, 'CONT_CON_NIF', 'NIF del interesado', 'Interesdunaren IFZ', 'STR', 'S', '', 9, 'F_REQ_PERSONAS', 10, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('CONTESTACION', 9, 'CONT_CON_NOM', 'Apellidos y nombre o razón social del interesado', 'Interesdunaren abizenak eta izena edo izen soziala', 'STR', 'S', '', 40, 'F_REQ_PERSONAS', 11, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('CONTESTACION', 10, 'CONT_CON_VIA', 'Domicilio fiscal del interesado', 'Interesdunaren egoitza fiskala', 'STR', 'S', '', 50, 'F_REQ_PERSONAS', 12, NULL, '', 'TEXTO', NULL, 'AN', 50, 'AN', 50, 'N', 0, ''),
    ('CONTESTACION', 11, 'CONT_CON_NUM', 'Número del interesado', 'Interesdunaren zenbakia', 'STR', 'N', '', 5, 'F_REQ_PERSONAS', 13, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('CONTESTACION', 12, 'CONT_CON_ESC', 'Escalera del interesado', 'Interesdunaren eskailera', 'STR', 'N', '', 2, 'F_REQ_PERSONAS', 14, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('CONTESTACION', 13, 'CONT_CON_PISO', 'Piso del interesado', 'Interesdunaren solairua', 'STR', 'N', '', 3, 'F_REQ_PERSONAS', 15, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('CONTESTACION', 14, 'CONT_CON_PTA', 'Puerta del interesado', 'Interesdunaren atea', 'STR', 'N', '', 3, 'F_REQ_PERSONAS', 16, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('CONTESTACION', 15, 'CONT_CON_CPO', 'Código postal del interesado', 'Interesdunaren posta kodea', 'STR', 'S', '', 5, 'F_REQ_PERSONAS', 17, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('CONTESTACION', 16, 'CONT_CON_MUN', 'Municipio del interesado', 'Interesdunaren udalerria', 'STR', 'S', '', 30, 'F_REQ_PERSONAS', 18, NULL, '', 'TEXTO', NULL, 'AN', 30, 'AN', 30, 'N', 0, ''),
    ('CONTESTACION', 17, 'CONT_CON_PRO', 'Provincia del interesado', 'Interesdunaren probintzia', 'STR', 'S', '', 25, 'F_REQ_PERSONAS', 19, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('CONTESTACION', 18, 'CONT_CON_TEL', 'Teléfono del interesado', 'Interesdunaren telefonoa', 'STR', 'N', '', 12, 'F_REQ_PERSONAS', 20, NULL, '', 'TEXTO', NULL, 'AN', 12, 'AN', 12, 'N', 0, ''),
    ('CONTESTACION', 19, 'CONT_CON_EMAIL', 'Correo electrónico del interesado', 'Interesdunaren posta elektronikoa', 'STR', 'N', '', 60, 'F_REQ_PERSONAS', 21, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('CONTESTACION', 20, 'CONT_REP_NIF', 'NIF del representante', 'Ordezkariaren IFZ', 'STR', 'N', '', 9, 'F_REQ_PERSONAS', 30, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('CONTESTACION', 21, 'CONT_REP_NOM', 'Apellidos y nombre o razón social del representante', 'Ordezkariaren abizenak eta izena edo izen soziala', 'STR', 'N', '', 40, 'F_REQ_PERSONAS', 31, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('CONTESTACION', 22, 'CONT_REP_VIA', 'Domicilio fiscal del representante', 'Ordezkariaren egoitza fiskala', 'STR', 'N', '', 50, 'F_REQ_PERSONAS', 32, NULL, '', 'TEXTO', NULL, 'AN', 50, 'AN', 50, 'N', 0, ''),
    ('CONTESTACION', 23, 'CONT_REP_NUM', 'Número del representante', 'Ordezkariaren zenbakia', 'STR', 'N', '', 5, 'F_REQ_PERSONAS', 33, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('CONTESTACION', 24, 'CONT_REP_ESC', 'Escalera del representante', 'Ordezkariaren eskailera', 'STR', 'N', '', 2, 'F_REQ_PERSONAS', 34, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('CONTESTACION', 25, 'CONT_REP_PISO', 'Piso del representante', 'Ordezkariaren solairua', 'STR', 'N', '', 3, 'F_REQ_PERSONAS', 35, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('CONTESTACION', 26, 'CONT_REP_PTA', 'Puerta del representante', 'Ordezkariaren atea', 'STR', 'N', '', 3, 'F_REQ_PERSONAS', 36, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('CONTESTACION', 27, 'CONT_REP_CPO', 'Código postal del representante', 'Ordezkariaren posta kodea', 'STR', 'N', '', 5, 'F_REQ_PERSONAS', 37, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('CONTESTACION', 28, 'CONT_REP_MUN', 'Municipio del representante', 'Ordezkariaren udalerria', 'STR', 'N', '', 30, 'F_REQ_PERSONAS', 38, NULL, '', 'TEXTO', NULL, 'AN', 30, 'AN', 30, 'N', 0, ''),
    ('CONTESTACION', 29, 'CONT_REP_PRO', 'Provincia del representante', 'Ordezkariaren probintzia', 'STR', 'N', '', 25, 'F_REQ_PERSONAS', 39, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('CONTESTACION', 30, 'CONT_REP_TEL', 'Teléfono del representante', 'Ordezkariaren telefonoa', 'STR', 'N', '', 12, 'F_REQ_PERSONAS', 40, NULL, '', 'TEXTO', NULL, 'AN', 12, 'AN', 12, 'N', 0, ''),
    ('CONTESTACION', 31, 'CONT_REP_EMAIL', 'Correo electrónico del representante', 'Ordezkariaren posta elektronikoa', 'STR', 'N', '', 60, 'F_REQ_PERSONAS', 41, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('CONTESTACION', 32, 'CONT_CON_ALEG', 'Alegaciones', 'Alegazioak', 'STR', 'N', '', 65000, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 65000, 'AN', 65000, 'N', 0, ''),
    ('CONTESTACION', 33, 'CONT_CON_DOC', 'Documentación', 'Agiriak', 'STR', 'N', '', 65000, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 65000, 'AN', 65000, 'N', 0, ''),
    ('CONTESTACION', 34, 'CONT_FIRMA_FEC', 'Lugar y fecha de la firma', 'Sinaduraren lekua eta data', 'STR', 'N', '', 40, '', 50, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, '');

-- RECTIFICACION
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('RECTIFICACION', 1, 'RECT_SECUENCIA', 'Número de documento', 'Agiriaren zenbakia', 'LNG', 'N', '0', 9, '', 51, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('RECTIFICACION', 2, 'RECT_ORGANO', 'Órgano', 'Organoa', 'STR', 'N', '', 60, 'F_CAB_REC', 1, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('RECTIFICACION', 3, 'RECT_CONC_IMP', 'Concepto impositivo', 'Zerga kontzeptua', 'STR', 'S', '', 100, 'F_CAB_REC', 3, NULL, '', 'TEXTO', NULL, 'AN', 100, 'AN', 100, 'N', 0, ''),
    ('RECTIFICACION', 4, 'RECT_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', '0', 4, 'F_CAB_REC', 4, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('RECTIFICACION', 5, 'RECT_PERIODO', 'Período', 'Aldia', 'STR', 'S', '', 3, 'F_CAB_REC', 0, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECTIFICACION', 6, 'RECT_PER_DES', 'Descripción del período', 'Aldiaren azalpena', 'STR', 'N', '', 40, '', 5, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('RECTIFICACION', 7, 'RECT_CON_NIF', 'NIF del interesado', 'Interesdunaren IFZ', 'STR', 'S', '', 9, 'F_REC_PERSONAS', 10, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('RECTIFICACION', 8, 'RECT_CON_NOM', 'Apellidos y nombre o razón social del interesado', 'Interesdunaren abizenak eta izena edo izen soziala', 'STR', 'S', '', 40, 'F_REC_PERSONAS', 11, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('RECTIFICACION', 9, 'RECT_CON_VIA', 'Domicilio fiscal del interesado', 'Interesdunaren egoitza fiskala', 'STR', 'S', '', 50, 'F_REC_PERSONAS', 12, NULL, '', 'TEXTO', NULL, 'AN', 50, 'AN', 50, 'N', 0, ''),
    ('RECTIFICACION', 10, 'RECT_CON_NUM', 'Número del interesado', 'Interesdunaren zenbakia', 'STR', 'N', '', 5, 'F_REC_PERSONAS', 13, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECTIFICACION', 11, 'RECT_CON_ESC', 'Escalera del interesado', 'Interesdunaren eskailera', 'STR', 'N', '', 2, 'F_REC_PERSONAS', 14, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('RECTIFICACION', 12, 'RECT_CON_PISO', 'Piso del interesado', 'Interesdunaren solairua', 'STR', 'N', '', 3, 'F_REC_PERSONAS', 15, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECTIFICACION', 13, 'RECT_CON_PTA', 'Puerta del interesado', 'Interesdunaren atea', 'STR', 'N', '', 3, 'F_REC_PERSONAS', 16, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECTIFICACION', 14, 'RECT_CON_CPO', 'Código postal del interesado', 'Interesdunaren posta kodea', 'STR', 'S', '', 5, 'F_REC_PERSONAS', 17, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECTIFICACION', 15, 'RECT_CON_MUN', 'Municipio del interesado', 'Interesdunaren udalerria', 'STR', 'S', '', 30, 'F_REC_PERSONAS', 18, NULL, '', 'TEXTO', NULL, 'AN', 30, 'AN', 30, 'N', 0, ''),
    ('RECTIFICACION', 16, 'RECT_CON_PRO', 'Provincia del interesado', 'Interesdunaren probintzia', 'STR', 'S', '', 25, 'F_REC_PERSONAS', 19, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('RECTIFICACION', 17, 'RECT_CON_TEL', 'Teléfono del interesado', 'Interesdunaren telefonoa', 'STR', 'N', '', 12, 'F_REC_PERSONAS', 20, NULL, '', 'TEXTO', NULL, 'AN', 12, 'AN', 12, 'N', 0, ''),
    ('RECTIFICACION', 18, 'RECT_CON_EMAIL', 'Correo electrónico del interesado', 'Interesdunaren posta elektronikoa', 'STR', 'N', '', 60, 'F_REC_PERSONAS', 21, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('RECTIFICACION', 19, 'RECT_REP_NIF', 'NIF del representante', 'Ordezkariaren IFZ', 'STR', 'N', '', 9, 'F_REC_PERSONAS', 30, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('RECTIFICACION', 20, 'RECT_REP_NOM', 'Apellidos y nombre o razón social del representante', 'Ordezkariaren abizenak eta izena edo izen soziala', 'STR', 'N', '', 40, 'F_REC_PERSONAS', 31, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('RECTIFICACION', 21, 'RECT_REP_VIA', 'Domicilio fiscal del representante', 'Ordezkariaren egoitza fiskala', 'STR', 'N', '', 50, 'F_REC_PERSONAS', 32, NULL, '', 'TEXTO', NULL, 'AN', 50, 'AN', 50, 'N', 0, ''),
    ('RECTIFICACION', 22, 'RECT_REP_NUM', 'Número del representante', 'Ordezkariaren zenbakia', 'STR', 'N', '', 5, 'F_REC_PERSONAS', 33, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECTIFICACION', 23, 'RECT_REP_ESC', 'Escalera del representante', 'Ordezkariaren eskailera', 'STR', 'N', '', 2, 'F_REC_PERSONAS', 34, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('RECTIFICACION', 24, 'RECT_REP_PISO', 'Piso del representante', 'Ordezkariaren solairua', 'STR', 'N', '', 3, 'F_REC_PERSONAS', 35, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECTIFICACION', 25, 'RECT_REP_PTA', 'Puerta del representante', 'Ordezkariaren atea', 'STR', 'N', '', 3, 'F_REC_PERSONAS', 36, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECTIFICACION', 26, 'RECT_REP_CPO', 'Código postal del representante', 'Ordezkariaren posta kodea', 'STR', 'N', '', 5, 'F_REC_PERSONAS', 37, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECTIFICACION', 27, 'RECT_REP_MUN', 'Municipio del representante', 'Ordezkariaren udalerria', 'STR', 'N', '', 30, 'F_REC_PERSONAS', 38, NULL, '', 'TEXTO', NULL, 'AN', 30, 'AN', 30, 'N', 0, ''),
    ('RECTIFICACION', 28, 'RECT_REP_PRO', 'Provincia del representante', 'Ordezkariaren probintzia', 'STR', 'N', '', 25, 'F_REC_PERSONAS', 39, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('RECTIFICACION', 29, 'RECT_REP_TEL', 'Teléfono del representante', 'Ordezkariaren telefonoa', 'STR', 'N', '', 12, 'F_REC_PERSONAS', 40, NULL, '', 'TEXTO', NULL, 'AN', 12, 'AN', 12, 'N', 0, ''),
    ('RECTIFICACION', 30, 'RECT_REP_EMAIL', 'Correo electrónico del representante', 'Ordezkariaren posta elektronikoa', 'STR', 'N', '', 60, 'F_REC_PERSONAS', 41, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('RECTIFICACION', 31, 'RECT_CON_ALEG', 'Alegaciones', 'Alegazioak', 'STR', 'N', '', 65000, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 65000, 'AN', 65000, 'N', 0, ''),
    ('RECTIFICACION', 32, 'RECT_CON_DOC', 'Documentación', 'Agiriak', 'STR', 'N', '', 65000, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 65000, 'AN', 65000, 'N', 0, ''),
    ('RECTIFICACION', 33, 'RECT_FIRMA_FEC', 'Lugar y fecha de la firma', 'Sinaduraren lekua eta data', 'STR', 'N', '', 40, '', 50, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, '');

-- RECURSO
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('RECURSO', 1, 'RECU_SECUENCIA', 'Número de documento', 'Agiriaren zenbakia', 'LNG', 'N', '0', 9, '', 51, NULL, '', 'ENTERO', NULL, 'N', 9, 'N', 9, 'N', 0, ''),
    ('RECURSO', 2, 'RECU_REC_NIF', 'NIF del recurrente', 'Errekurtsogilearen IFZ', 'STR', 'S', '', 9, 'F_RECU_PERSONAS', 10, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('RECURSO', 3, 'RECU_REC_NOM', 'Apellidos y nombre o razón social del recurrente', 'Errekurtsogilearen abizenak eta izena edo izen soziala', 'STR', 'S', '', 40, 'F_RECU_PERSONAS', 11, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('RECURSO', 4, 'RECU_REC_VIA', 'Domicilio fiscal del recurrente', 'Errekurtsogilearen egoitza fiskala', 'STR', 'S', '', 50, 'F_RECU_PERSONAS', 12, NULL, '', 'TEXTO', NULL, 'AN', 50, 'AN', 50, 'N', 0, ''),
    ('RECURSO', 5, 'RECU_REC_NUM', 'Número del recurrente', 'Errekurtsogilearen zenbakia', 'STR', 'N', '', 5, 'F_RECU_PERSONAS', 13, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECURSO', 6, 'RECU_REC_ESC', 'Escalera del recurrente', 'Errekurtsogilearen eskailera', 'STR', 'N', '', 2, 'F_RECU_PERSONAS', 14, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('RECURSO', 7, 'RECU_REC_PISO', 'Piso del recurrente', 'Errekurtsogilearen solairua', 'STR', 'N', '', 3, 'F_RECU_PERSONAS', 15, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 8, 'RECU_REC_PTA', 'Puerta del recurrente', 'Errekurtsogilearen atea', 'STR', 'N', '', 3, 'F_RECU_PERSONAS', 16, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 9, 'RECU_REC_CPO', 'Código postal del recurrente', 'Errekurtsogilearen posta kodea', 'STR', 'S', '', 5, 'F_RECU_PERSONAS', 17, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECURSO', 10, 'RECU_REC_MUN', 'Municipio del recurrente', 'Errekurtsogilearen udalerria', 'STR', 'S', '', 30, 'F_RECU_PERSONAS', 18, NULL, '', 'TEXTO', NULL, 'AN', 30, 'AN', 30, 'N', 0, ''),
    ('RECURSO', 11, 'RECU_REC_PRO', 'Provincia del recurrente', 'Errekurtsogilearen probintzia', 'STR', 'S', '', 25, 'F_RECU_PERSONAS', 19, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('RECURSO', 12, 'RECU_REC_TEL', 'Teléfono del recurrente', 'Errekurtsogilearen telefonoa', 'STR', 'N', '', 12, 'F_RECU_PERSONAS', 20, NULL, '', 'TEXTO', NULL, 'AN', 12, 'AN', 12, 'N', 0, ''),
    ('RECURSO', 13, 'RECU_REC_EMAIL', 'Correo electrónico del recurrente', 'Errekurtsogilearen posta elektronikoa', 'STR', 'N', '', 60, 'F_RECU_PERSONAS', 21, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('RECURSO', 14, 'RECU_REC_CODENT', 'Entidad de la cuenta bancaria', 'Banku-kontuaren erakundea', 'STR', 'N', '', 4, 'F_RECU_PERSONAS', 22, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('RECURSO', 15, 'RECU_REC_CODSUC', 'Sucursal de la cuenta bancaria', 'Banku-kontuaren sukurtsala', 'STR', 'N', '', 4, 'F_RECU_PERSONAS', 23, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('RECURSO', 16, 'RECU_REC_DIGCON', 'Dígitos de control de la cuenta bancaria', 'Banku-kontuaren kontrol-digituak', 'STR', 'N', '', 2, 'F_RECU_PERSONAS', 24, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('RECURSO', 17, 'RECU_REC_NUMCTA', 'Número de cuenta de la cuenta bancaria', 'Banku-kontuaren kontu-zenbakia', 'STR', 'N', '', 10, 'F_RECU_PERSONAS', 25, NULL, '', 'TEXTO', NULL, 'AN', 10, 'AN', 10, 'N', 0, ''),
    ('RECURSO', 18, 'RECU_REP_NIF', 'NIF del representante', 'Ordezkariaren IFZ', 'STR', 'N', '', 9, 'F_RECU_PERSONAS', 30, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('RECURSO', 19, 'RECU_REP_NOM', 'Apellidos y nombre o razón social del representante', 'Ordezkariaren abizenak eta izena edo izen soziala', 'STR', 'N', '', 40, 'F_RECU_PERSONAS', 31, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('RECURSO', 20, 'RECU_REP_VIA', 'Domicilio fiscal del representante', 'Ordezkariaren egoitza fiskala', 'STR', 'N', '', 50, 'F_RECU_PERSONAS', 32, NULL, '', 'TEXTO', NULL, 'AN', 50, 'AN', 50, 'N', 0, ''),
    ('RECURSO', 21, 'RECU_REP_NUM', 'Número del representante', 'Ordezkariaren zenbakia', 'STR', 'N', '', 5, 'F_RECU_PERSONAS', 33, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECURSO', 22, 'RECU_REP_ESC', 'Escalera del representante', 'Ordezkariaren eskailera', 'STR', 'N', '', 2, 'F_RECU_PERSONAS', 34, NULL, '', 'TEXTO', NULL, 'AN', 2, 'AN', 2, 'N', 0, ''),
    ('RECURSO', 23, 'RECU_REP_PISO', 'Piso del representante', 'Ordezkariaren solairua', 'STR', 'N', '', 3, 'F_RECU_PERSONAS', 35, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 24, 'RECU_REP_PTA', 'Puerta del representante', 'Ordezkariaren atea', 'STR', 'N', '', 3, 'F_RECU_PERSONAS', 36, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 25, 'RECU_REP_CPO', 'Código postal del representante', 'Ordezkariaren posta kodea', 'STR', 'N', '', 5, 'F_RECU_PERSONAS', 37, NULL, '', 'TEXTO', NULL, 'AN', 5, 'AN', 5, 'N', 0, ''),
    ('RECURSO', 26, 'RECU_REP_MUN', 'Municipio del representante', 'Ordezkariaren udalerria', 'STR', 'N', '', 30, 'F_RECU_PERSONAS', 38, NULL, '', 'TEXTO', NULL, 'AN', 30, 'AN', 30, 'N', 0, ''),
    ('RECURSO', 27, 'RECU_REP_PRO', 'Provincia del representante', 'Ordezkariaren probintzia', 'STR', 'N', '', 25, 'F_RECU_PERSONAS', 39, NULL, '', 'TEXTO', NULL, 'AN', 25, 'AN', 25, 'N', 0, ''),
    ('RECURSO', 28, 'RECU_REP_TEL', 'Teléfono del representante', 'Ordezkariaren telefonoa', 'STR', 'N', '', 12, 'F_RECU_PERSONAS', 40, NULL, '', 'TEXTO', NULL, 'AN', 12, 'AN', 12, 'N', 0, ''),
    ('RECURSO', 29, 'RECU_REP_EMAIL', 'Correo electrónico del representante', 'Ordezkariaren posta elektronikoa', 'STR', 'N', '', 60, 'F_RECU_PERSONAS', 41, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('RECURSO', 30, 'RECU_ORGANO', 'Órgano ante el que se presenta', 'Zein organoren aurrean aurkezten den', 'STR', 'S', '', 60, 'F_IDENTIFICACION', 1, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, ''),
    ('RECURSO', 31, 'RECU_NUM_LIQ', 'Número de liquidación o expediente', 'Likidazioaren edo espedientearen zenbakia', 'STR', 'S', '', 20, 'F_IDENTIFICACION', 2, NULL, '', 'TEXTO', NULL, 'AN', 20, 'AN', 20, 'N', 0, ''),
    ('RECURSO', 32, 'RECU_CONC_IMP', 'Concepto impositivo', 'Zerga kontzeptua', 'STR', 'S', '', 100, 'F_IDENTIFICACION', 3, NULL, '', 'TEXTO', NULL, 'AN', 100, 'AN', 100, 'N', 0, ''),
    ('RECURSO', 33, 'RECU_EJERCICIO', 'Ejercicio', 'Ekitaldia', 'LNG', 'S', '0', 4, 'F_IDENTIFICACION', 4, NULL, '', 'ENTERO', NULL, 'N', 4, 'N', 4, 'N', 0, ''),
    ('RECURSO', 34, 'RECU_PERIODO', 'Período', 'Aldia', 'STR', 'S', '', 3, 'F_IDENTIFICACION', 0, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 35, 'RECU_PER_DES', 'Descripción del período', 'Aldiaren azalpena', 'STR', 'N', '', 40, '', 5, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('RECURSO', 36, 'RECU_IMP_ACTO', 'Importe del acto', 'Egintzaren zenbatekoa', 'CUR', 'N', '0', 2, 'F_IDENTIFICACION', 6, NULL, '', 'IMPORTE', 2, 'N', 2, 'N', 2, 'N', 0, ''),
    ('RECURSO', 37, 'RECU_LIQ_ING_DEV', 'Acto recurrido: liquidación (ingreso o devolución)', 'Errekurritutako egintza: likidazioa (sarrera edo itzulketa)', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 70, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 38, 'RECU_PROV_APRE', 'Acto recurrido: providencia de apremio', 'Errekurritutako egintza: premiamendu-probidentzia', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 71, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 39, 'RECU_EMBARGOS', 'Acto recurrido: diligencia de embargo', 'Errekurritutako egintza: bahitura-eginbidea', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 72, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 40, 'RECU_VALORACION', 'Acto recurrido: valoración', 'Errekurritutako egintza: balorazioa', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 73, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 41, 'RECU_COMPENSA', 'Acto recurrido: compensación', 'Errekurritutako egintza: konpentsazioa', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 74, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 42, 'RECU_SANCION', 'Acto recurrido: sanción', 'Errekurritutako egintza: zehapena', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 75, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 43, 'RECU_OTROS', 'Acto recurrido: otros', 'Errekurritutako egintza: besteak', 'STR', 'N', 'N', 1, 'F_IDENTIFICACION', 76, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 44, 'RECU_DEPOSITO', 'Garantía: depósito', 'Bermea: gordailua', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 80, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 45, 'RECU_AVAL', 'Garantía: aval o fianza solidaria', 'Bermea: abala edo fidantza solidarioa', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 81, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 46, 'RECU_FIANZA', 'Garantía: fianza personal y solidaria', 'Bermea: fidantza pertsonal eta solidarioa', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 82, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 47, 'RECU_SEGURO', 'Garantía: seguro de caución', 'Bermea: kauzio-asegurua', 'STR', 'N', 'N', 1, 'F_SOL_SUSPENSION', 83, NULL, '', 'TEXTO', NULL, 'AN', 1, 'AN', 1, 'N', 0, ''),
    ('RECURSO', 48, 'RECU_IMP_GARAN', 'Importe garantizado', 'Bermatutako zenbatekoa', 'CUR', 'N', '0', 2, 'F_SOL_SUSPENSION', 84, NULL, '', 'IMPORTE', 2, 'N', 2, 'N', 2, 'N', 0, ''),
    ('RECURSO', 49, 'RECU_ALEGACION', 'Alegaciones', 'Alegazioak', 'STR', 'N', '', 65000, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 65000, 'AN', 65000, 'N', 0, ''),
    ('RECURSO', 50, 'RECU_DOC', 'Documentación', 'Agiriak', 'STR', 'N', '', 65000, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 65000, 'AN', 65000, 'N', 0, ''),
    ('RECURSO', 51, 'RECU_HOJAS_ALEG', 'Hojas adicionales de alegaciones', 'Alegazioen orri gehigarriak', 'STR', 'N', '', 3, '', 104, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 52, 'RECU_HOJAS_DOC', 'Hojas adicionales de documentación', 'Agirien orri gehigarriak', 'STR', 'N', '', 3, '', 112, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 53, 'RECU_HOJAS_DOC_TOT', 'Hojas adicionales de documentación (resumen)', 'Agirien orri gehigarriak (laburpena)', 'STR', 'N', '', 3, '', 113, NULL, '', 'TEXTO', NULL, 'AN', 3, 'AN', 3, 'N', 0, ''),
    ('RECURSO', 54, 'RECU_FIRMA_FEC', 'Lugar y fecha de la firma', 'Sinaduraren lekua eta data', 'STR', 'N', '', 40, '', 50, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, '');

-- LST_REQ
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST_REQ', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('LST_REQ', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_REQ', 3, 'CONC_IMP', 'Concepto', 'Kontzeptua', 'STR', 'N', '', 100, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 100, 'AN', 100, 'N', 0, ''),
    ('LST_REQ', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'STR', 'N', '', 4, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('LST_REQ', 5, 'PER_CAS', 'Período', 'Aldia', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_REQ', 6, 'PER_EUS', 'Período', 'Aldia', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_REQ', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('LST_REQ', 8, 'NUM_REQ', 'Nº requerimiento', 'Agindei zk.', 'STR', 'N', '', 60, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, '');

-- LST_RECT
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST_RECT', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('LST_RECT', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_RECT', 3, 'CONC_IMP', 'Concepto', 'Kontzeptua', 'STR', 'N', '', 100, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 100, 'AN', 100, 'N', 0, ''),
    ('LST_RECT', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'STR', 'N', '', 4, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('LST_RECT', 5, 'PER_CAS', 'Período', 'Aldia', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_RECT', 6, 'PER_EUS', 'Período', 'Aldia', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_RECT', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('LST_RECT', 8, 'ORGANO', 'Órgano', 'Organoa', 'STR', 'N', '', 60, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, '');

-- LST_RECU
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO, MODALIDAD) VALUES
    ('LST_RECU', 1, 'NIF', 'NIF', 'IFZ', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('LST_RECU', 2, 'NOMBRE', 'Apellidos y nombre', 'Abizenak eta izena', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_RECU', 3, 'CONC_IMP', 'Concepto', 'Kontzeptua', 'STR', 'N', '', 100, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 100, 'AN', 100, 'N', 0, ''),
    ('LST_RECU', 4, 'EJERCICIO', 'Ejercicio', 'Ekitaldia', 'STR', 'N', '', 4, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 4, 'AN', 4, 'N', 0, ''),
    ('LST_RECU', 5, 'PER_CAS', 'Período', 'Aldia', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_RECU', 6, 'PER_EUS', 'Período', 'Aldia', 'STR', 'N', '', 40, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 40, 'AN', 40, 'N', 0, ''),
    ('LST_RECU', 7, 'SECUENCIA', 'Número', 'Zenbakia', 'STR', 'N', '', 9, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 9, 'AN', 9, 'N', 0, ''),
    ('LST_RECU', 8, 'NUM_LIQ', 'Nº liquidación', 'Likidazioaren zk.', 'STR', 'N', '', 60, '', 0, NULL, '', 'TEXTO', NULL, 'AN', 60, 'AN', 60, 'N', 0, '');
