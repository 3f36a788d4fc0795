-- Main window of the appeal for reversal: its five sections, the list, the printout and the exit.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_RECURSO', 'F_RECURSO', -1, 'Recurso de reposición', 'Berraztertzeko errekurtsoa', 'FORM'),
    ('F_RECURSO', 'lbl', 0, 'Recurrente y representante', 'Errekurtsogilea eta ordezkaria', 'LABEL'),
    ('F_RECURSO', 'lbl', 1, 'Acto recurrido', 'Errekurritutako egintza', 'LABEL'),
    ('F_RECURSO', 'lbl', 2, 'Alegaciones', 'Alegazioak', 'LABEL'),
    ('F_RECURSO', 'lbl', 3, 'Documentación', 'Agiriak', 'LABEL'),
    ('F_RECURSO', 'lbl', 4, 'Solicitud de suspensión', 'Etetea eskatzea', 'LABEL'),
    ('F_RECURSO', 'cmd', 6, '&Salir', '&Irten', 'BOTON');
