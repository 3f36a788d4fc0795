-- Start-up notice: its texts are set by the main window; the button reads
-- in both languages at once, as the two panels do.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_ESCUDO', 'cmd', -1, 'Onartu/Aceptar', 'Onartu/Aceptar', 'BOTON');
