-- Main window of the answer to a requirement: its four sections, the list, the printout and the exit.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_REQUER', 'F_REQUER', -1, 'Contestación a requerimiento', 'Agindei erantzuna', 'FORM'),
    ('F_REQUER', 'lbl', 0, 'Datos del requerimiento', 'Agindeiaren datuak', 'LABEL'),
    ('F_REQUER', 'lbl', 1, 'Interesado y representante', 'Interesduna eta ordezkaria', 'LABEL'),
    ('F_REQUER', 'lbl', 2, 'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_REQUER', 'lbl', 3, 'Documentación', 'Agiriak', 'LABEL'),
    ('F_REQUER', 'cmd', 5, '&Salir', '&Irten', 'BOTON');
