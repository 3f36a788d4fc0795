-- The sort-order dialog of the donor query.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_ORDENAR_CONSULTA', 'F_ORDENAR_CONSULTA', -1, 'Ordenar por ...', 'Ordenatu honen arabera...', 'FORM'),
    ('F_ORDENAR_CONSULTA', 'lbl', 0, 'Campos disponibles', 'Eremu erabilgarriak', 'LABEL'),
    ('F_ORDENAR_CONSULTA', 'lbl', 1, 'Campos por los que se ordenará la lista', 'Zerrenda ordenatzeko eremuak', 'LABEL'),
    ('F_ORDENAR_CONSULTA', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_ORDENAR_CONSULTA', 'cmd', 1, '&Cancelar', '&Utzi', 'BOTON');
