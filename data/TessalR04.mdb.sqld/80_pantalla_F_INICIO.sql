-- Start-up window: the authority's name above the program's title; the
-- start-up writes the title and every step's message itself, in Castilian.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_INICIO', 'lblCaption', -1, 'Orveldia', 'Orveldia', 'LABEL');
