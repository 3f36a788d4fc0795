-- Messages of the submission run for a print program that did not end well
-- (stopped, failed, or left its error file unfinished), after which nothing
-- is taken as submitted; and of the certificate run for a revoked donation
-- and for a chosen donor that another workstation deleted meanwhile.
INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES
    ('PAN', 120, 'El programa de impresión de las declaraciones no ha terminado correctamente. No se ha dado por presentada ninguna declaración.',
                 'Aitorpenak inprimatzeko programa ez da behar bezala amaitu. Ez da aitorpenik aurkeztutzat eman.'),
    ('PAN', 121, 'El programa de impresión de los certificados no ha terminado correctamente. Puede que no se haya impreso ningún certificado.',
                 'Ziurtagiriak inprimatzeko programa ez da behar bezala amaitu. Baliteke ziurtagiririk ez inprimatu izana.'),
    ('PAN', 122, 'La donación está revocada: una donación revocada no tiene certificado.',
                 'Dohaintza ezeztatuta dago: ezeztatutako dohaintzak ez du ziurtagiririk.'),
    ('PAN', 123, 'Uno de los donantes elegidos ya no está grabado: puede que otro usuario lo haya borrado. No se ha impreso ningún certificado; vuelva a elegir los donantes.',
                 'Aukeratutako emaileetako bat jada ez dago grabatuta: baliteke beste erabiltzaile batek ezabatu izana. Ez da ziurtagiririk inprimatu; aukeratu berriro emaileak.');
