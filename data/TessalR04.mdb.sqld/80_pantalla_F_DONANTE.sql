-- The donor's entry window: the boxes bound to the DONANTE object and the
-- captions in both languages. The marks (minor, donation key, in kind,
-- revoked) have no binding: the window gives their values itself.
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_DONANTE', 'DONANTE', 'NIF', 'txt', 0, 'CUSTOM_TEXTBOX', 'NIF', 'IZQ'),
    ('F_DONANTE', 'DONANTE', 'NOMBRE', 'txt', 1, 'CUSTOM_TEXTBOX', 'TEXTO_MAY', 'IZQ'),
    ('F_DONANTE', 'DONANTE', 'NOMBRE_REP', 'txt', 2, 'CUSTOM_TEXTBOX', 'TEXTO_MAY', 'IZQ'),
    ('F_DONANTE', 'DONANTE', 'PROVINCIA', 'txt', 3, 'CUSTOM_TEXTBOX', 'TEXTO_MAY', 'IZQ'),
    ('F_DONANTE', 'DONANTE', 'NATURALEZA', 'txt', 5, 'CUSTOM_TEXTBOX', 'TEXTO_MAY', 'IZQ'),
    ('F_DONANTE', 'DONANTE', 'DON_DIN', 'txt', 7, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
    ('F_DONANTE', 'DONANTE', 'EJERCICIO_REV', 'txt', 4, 'CUSTOM_TEXTBOX', 'NUMERO_ENTERO', 'DER');

INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DONANTE', 'F_DONANTE', -1, 'Datos del donante', 'Emailearen datuak', 'FORM'),
    ('F_DONANTE', 'lblTitulo', 0, 'Datos del donante', 'Emailearen datuak', 'LABEL'),
    ('F_DONANTE', 'lbl', 0, 'NIF', 'IFZ', 'LABEL'),
    ('F_DONANTE', 'chk', 0,
     'Marque esta casilla si el donante es menor de edad y carece de NIF
(en la casilla NIF deberá consignar el NIF de su representante legal)',
     'Markatu lauki hau emailea adingabea bada eta IFZrik ez badu
(IFZ laukian haren legezko ordezkariaren IFZ adierazi behar duzu)', 'CHECK'),
    ('F_DONANTE', 'lbl', 1, 'Apellidos y nombre o razón social', 'Abizenak eta izena edo sozietatearen izena', 'LABEL'),
    ('F_DONANTE', 'lbl', 2, 'Provincia', 'Probintzia', 'LABEL'),
    ('F_DONANTE', 'lbl', 7, 'Naturaleza del donante', 'Emailearen izaera', 'LABEL'),
    ('F_DONANTE', 'cmdL', 0, '...', '...', 'BOTON'),
    ('F_DONANTE', 'cmdL', 1, '...', '...', 'BOTON'),
    ('F_DONANTE', 'lbl', 3, 'Clave de donación', 'Dohaintzaren gakoa', 'LABEL'),
    ('F_DONANTE', 'chkDonacion', 0,
     'A. Donativos no incluidos en las actividades o programas prioritarios de mecenazgo establecidos
por la normativa del régimen fiscal de las entidades sin fines lucrativos y de los incentivos al mecenazgo',
     'A. Irabazi-asmorik gabeko erakundeen eta mezenasgoaren pizgarrien zerga-araubidearen araudiak
ezarritako mezenasgo-jarduera edo -programa lehenetsietan sartzen ez diren dohaintzak', 'CHECK'),
    ('F_DONANTE', 'chkDonacion', 1,
     'B. Donativos incluidos en las actividades o programas prioritarios de mecenazgo establecidos
por la normativa del régimen fiscal de las entidades sin fines lucrativos y de los incentivos al mecenazgo',
     'B. Irabazi-asmorik gabeko erakundeen eta mezenasgoaren pizgarrien zerga-araubidearen araudiak
ezarritako mezenasgo-jarduera edo -programa lehenetsietan sartzen diren dohaintzak', 'CHECK'),
    ('F_DONANTE', 'chk', 1, 'Marque esta casilla si la donación es en especie',
     'Markatu lauki hau dohaintza gauzazkoa bada', 'CHECK'),
    ('F_DONANTE', 'lbl', 6, 'Importe del donativo', 'Dohaintzaren zenbatekoa', 'LABEL'),
    ('F_DONANTE', 'chk', 2, 'Marque esta casilla si la donación ha sido revocada',
     'Markatu lauki hau dohaintza ezeztatu bada', 'CHECK'),
    ('F_DONANTE', 'lbl', 4, 'Ejercicio de la donación revocada', 'Ezeztatutako dohaintzaren ekitaldia', 'LABEL'),
    ('F_DONANTE', 'lblDat', 3, 'Imprimir certificado', 'Ziurtagiria inprimatu', 'LABEL'),
    ('F_DONANTE', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_DONANTE', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
