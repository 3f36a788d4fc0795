-- The list of the stored declarants: title, subtitle (also the printed
-- list's), the command buttons and the attached-documents menu.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_DECLARANTE_LISTA', 'F_DECLARANTE_LISTA', -1, 'Declarantes', 'Aitortzaileak', 'FORM'),
    ('F_DECLARANTE_LISTA', 'lblTitulo', 0, 'Lista de declarantes', 'Aitortzaileen zerrenda', 'LABEL'),
    ('F_DECLARANTE_LISTA', 'lblDat', 0,
     'Modelo 182. Declarantes grabados en el ejercicio 2004',
     '182 eredua. 2004ko ekitaldian grabatutako aitortzaileak', 'LABEL'),
    ('F_DECLARANTE_LISTA', 'cmd', 0, '&Nuevo', '&Berria', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 1, '&Modificar', '&Aldatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 2, '&Borrar', '&Ezabatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 3, '&Otras opciones', 'Beste au&kerak', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 4, '&Salir', '&Irten', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 5, 'Modificar N&IF', 'IFZ a&ldatu', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'cmd', 6, '&Donantes', '&Emaileak', 'BOTON'),
    ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 1, '&Escrito de rectificación', '&Zuzentze idazkia', 'MENU'),
    ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 2, '&Contestación a requerimiento', '&Agindei erantzuna', 'MENU'),
    ('F_DECLARANTE_LISTA', 'mnuDocAdjuntos', 3, '&Recurso de reposición', '&Berraztertzeko errekurtsoa', 'MENU');
