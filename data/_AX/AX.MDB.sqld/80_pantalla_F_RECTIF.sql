-- Main window of the rectification letter: its four sections, the list, the printout and the exit.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_RECTIF', 'F_RECTIF', -1, 'Escrito de rectificación', 'Zuzentze idazkia', 'FORM'),
    ('F_RECTIF', 'lbl', 0, 'Datos del escrito', 'Idazkiaren datuak', 'LABEL'),
    ('F_RECTIF', 'lbl', 1, 'Interesado y representante', 'Interesduna eta ordezkaria', 'LABEL'),
    ('F_RECTIF', 'lbl', 2, 'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_RECTIF', 'lbl', 3, 'Documentación', 'Agiriak', 'LABEL'),
    ('F_RECTIF', 'cmd', 5, '&Salir', '&Irten', 'BOTON');
