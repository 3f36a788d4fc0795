-- The choice of the donors whose certificates are printed together.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_ELEGIR_DONANTES', 'F_ELEGIR_DONANTES', -1, 'Selección de donantes', 'Emaileen hautaketa', 'FORM'),
    ('F_ELEGIR_DONANTES', 'Lbl', 0, 'Declarante', 'Aitortzailea', 'LABEL'),
    ('F_ELEGIR_DONANTES', 'Fra', 0, 'Donantes', 'Emaileak', 'FRAME'),
    ('F_ELEGIR_DONANTES', 'Opt', 0, 'Ordenar por nombre', 'Izenaren arabera ordenatu', 'OPTION'),
    ('F_ELEGIR_DONANTES', 'Opt', 1, 'Ordenar por NIF', 'IFZaren arabera ordenatu', 'OPTION'),
    ('F_ELEGIR_DONANTES', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_ELEGIR_DONANTES', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON'),
    ('F_ELEGIR_DONANTES', 'Cmd', 2, '&Seleccionar todos', '&Guztiak hautatu', 'BOTON');
