-- Messages of the donors' record class: a stored donor that another
-- workstation deleted while it was being edited, and a store that waited
-- for the database while another workstation kept it.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('CLS', 20, 'Este donante ya no está grabado: puede que otro usuario lo haya borrado. No se ha guardado nada.',
                'Emaile hau ez dago grabatuta: agian beste erabiltzaile batek ezabatu du. Ez da ezer gorde.'),
    ('CLS', 21, 'Otro usuario está utilizando la base de datos y no la ha dejado libre: el donante no se ha grabado. Inténtelo de nuevo dentro de un momento.',
                'Beste erabiltzaile bat datu-basea erabiltzen ari da eta ez du askatu: emailea ez da grabatu. Saiatu berriro geroxeago.');
