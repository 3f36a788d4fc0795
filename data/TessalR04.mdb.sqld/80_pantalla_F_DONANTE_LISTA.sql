-- The donors of one declarant: title, the command buttons and the
-- certificates of several donors. The header names the declarant at load.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DONANTE_LISTA', 'F_DONANTE_LISTA', -1, 'Donantes', 'Emaileak', 'FORM'),
    ('F_DONANTE_LISTA', 'lblTitulo', 0, 'Lista de donantes', 'Emaileen zerrenda', 'LABEL'),
    ('F_DONANTE_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
    ('F_DONANTE_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
    ('F_DONANTE_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
    ('F_DONANTE_LISTA', 'cmd', 3, 'Modificar N&IF', 'IFZ a&ldatu', 'BOTON'),
    ('F_DONANTE_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),
    ('F_DONANTE_LISTA', 'lblDat', 3, 'Imprimir certificados de varios donantes',
     'Hainbat emaileren ziurtagiriak inprimatu', 'LABEL');
