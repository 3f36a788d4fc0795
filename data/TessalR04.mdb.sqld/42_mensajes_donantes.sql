-- Message of the donors' record class for a stored donor that another
-- workstation deleted while it was being edited.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CLS', 20, 'Este donante ya no está grabado: puede que otro usuario lo haya borrado. No se ha guardado nada.',
                'Emaile hau ez dago grabatuta: agian beste erabiltzaile batek ezabatu du. Ez da ezer gorde.');
