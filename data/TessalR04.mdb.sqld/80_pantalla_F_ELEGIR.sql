-- The restore's choice of an archive: it writes its captions itself; these
-- rows hold its texts in both languages.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_ELEGIR', 'F_ELEGIR', -1, 'Seleccionar el fichero de copia de seguridad para restaurar',
                                 'Hautatu berreskuratu beharreko segurtasun-kopia dagoen fitxategia', 'FORM'),
    ('F_ELEGIR', 'cmd',       0, '&Aceptar',  '&Onartu',   'BOTON'),
    ('F_ELEGIR', 'cmd',       1, '&Cancelar', '&Ezeztatu', 'BOTON');
