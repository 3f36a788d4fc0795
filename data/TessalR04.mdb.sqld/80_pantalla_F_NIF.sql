-- The dialog of the change of a stored declarant's or donor's NIF.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_NIF', 'F_NIF', -1, 'Modificar NIF', 'IFZ aldatu', 'FORM'),
    ('F_NIF', 'lbl', 0, 'Introduzca el nuevo NIF', 'Idatzi IFZ berria', 'LABEL'),
    ('F_NIF', 'lbl', 1, 'NIF', 'IFZ', 'LABEL'),
    ('F_NIF', 'Cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_NIF', 'Cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
