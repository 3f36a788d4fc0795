-- Messages of the main window's bulk commands for the failures they guard
-- against: the data database that could not be opened again after a backup
-- or restore, a restore refused because the current data could not be kept
-- aside, and the data database found damaged at start-up, which a restore
-- mends.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 90, 'No se ha podido abrir de nuevo la base de datos de los declarantes. Cierre el programa y vuelva a iniciarlo antes de seguir trabajando.',
                'Ezin izan da aitortzaileen datu-basea berriro ireki. Itxi programa eta abiarazi berriro, lanean jarraitu aurretik.'),
    ('PAN', 91, 'No se ha podido guardar aparte una copia de los datos actuales, por lo que no se ha recuperado la copia de seguridad. Los datos no han cambiado.',
                'Ezin izan da oraingo datuen kopia bat aparte gorde; horregatik, ez da segurtasun-kopia berreskuratu. Datuak ez dira aldatu.'),
    ('PAN', 92, 'La base de datos de los declarantes está dañada: puede que falten datos o que algunos no se encuentren. Para repararla, recupere una copia de seguridad en el menú Utilidades (Recuperar Copia de Seguridad).',
                'Aitortzaileen datu-basea hondatuta dago: baliteke datu batzuk falta izatea edo ez aurkitzea. Konpontzeko, berreskuratu segurtasun-kopia bat Tresnak menuan (Segurtasun-kopia berreskuratu).');
