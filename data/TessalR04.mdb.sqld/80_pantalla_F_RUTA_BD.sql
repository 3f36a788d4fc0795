-- The shared folder of a network installation.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_RUTA_BD', 'F_RUTA_BD', -1, 'Instalación',        'Instalazioa',        'FORM'),
    ('F_RUTA_BD', 'lblTitulo', -1, 'Instalación en Red', 'Sareko instalazioa', 'LABEL'),
    ('F_RUTA_BD', 'lblRuta',   -1, 'Indique la Carpeta de Red donde el programa ubicará los datos compartidos',
                                   'Adierazi programak datu partekatuak kokatuko dituen sareko karpeta', 'LABEL'),
    ('F_RUTA_BD', 'Cmd',        0, 'Examinar',           'Arakatu',            'BOTON'),
    ('F_RUTA_BD', 'Cmd',        1, '&Aceptar',           '&Onartu',            'BOTON'),
    ('F_RUTA_BD', 'Cmd',        2, '&Cancelar',          '&Utzi',              'BOTON');
