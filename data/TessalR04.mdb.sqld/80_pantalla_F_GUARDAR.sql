-- The backup's save dialog: it writes its captions itself; these rows hold
-- its texts in both languages.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_GUARDAR', 'F_GUARDAR', -1, 'Indicar el nombre del fichero donde crear la copia de seguridad',
                                   'Adierazi segurtasun-kopia gordeko den fitxategiaren izena', 'FORM'),
    ('F_GUARDAR', 'cmd',        0, '&Aceptar',  '&Onartu',   'BOTON'),
    ('F_GUARDAR', 'cmd',        1, '&Cancelar', '&Ezeztatu', 'BOTON');
