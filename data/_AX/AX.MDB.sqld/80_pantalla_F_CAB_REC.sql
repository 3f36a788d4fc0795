-- Header of a rectification letter.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_CAB_REC', 'F_CAB_REC', -1, 'Datos del escrito', 'Idazkiaren datuak', 'FORM'),
    ('F_CAB_REC', 'lblCab', 0, 'Órgano', 'Organoa', 'LABEL'),
    ('F_CAB_REC', 'lblCab', 1, 'Concepto impositivo', 'Zerga kontzeptua', 'LABEL'),
    ('F_CAB_REC', 'lblCab', 2, 'Ejercicio', 'Ekitaldia', 'LABEL'),
    ('F_CAB_REC', 'lblCab', 3, 'Período', 'Aldia', 'LABEL'),
    ('F_CAB_REC', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_CAB_REC', 'cmd', 1, '&Cancelar', '&Ezeztatu', 'BOTON');
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_CAB_REC', 'RECTIFICACION', 'RECT_ORGANO', 'txt', 0, 'CUSTOM_TEXTBOX', 'TEXTO', 'IZQ');
