-- Header of an answer to a requirement: the issuing body (shown only) and the requirement's number; the lists of concept, year and period are filled by the window.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_CAB_REQ', 'F_CAB_REQ', -1, 'Datos del requerimiento', 'Agindeiaren datuak', 'FORM'),
    ('F_CAB_REQ', 'lblCab', 0, 'Órgano', 'Organoa', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 1, 'Concepto impositivo', 'Zerga kontzeptua', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 2, 'Nº de requerimiento', 'Agindei zk.', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 3, 'Ejercicio', 'Ekitaldia', 'LABEL'),
    ('F_CAB_REQ', 'lblCab', 4, 'Período', 'Aldia', 'LABEL'),
    ('F_CAB_REQ', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_CAB_REQ', 'cmd', 1, '&Cancelar', '&Ezeztatu', 'BOTON');
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_CAB_REQ', 'CONTESTACION', 'CONT_ORGANO', 'txt', 0, 'CUSTOM_TEXTBOX', 'TEXTO', 'IZQ'),
    ('F_CAB_REQ', 'CONTESTACION', 'CONT_NUM_REQ', 'txt', 2, 'CUSTOM_TEXTBOX', 'TEXTO_MAY', 'IZQ');
