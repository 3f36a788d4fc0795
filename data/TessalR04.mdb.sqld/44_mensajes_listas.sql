-- Messages of the declarant and donor lists beyond the shipped ones: the
-- row a command was given for, deleted meanwhile by another workstation.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 100, 'El registro seleccionado ya no existe: puede que otro usuario lo haya borrado. Se ha actualizado la lista.',
                 'Hautatutako erregistroa jada ez dago: baliteke beste erabiltzaile batek ezabatu izana. Zerrenda eguneratu da.');
