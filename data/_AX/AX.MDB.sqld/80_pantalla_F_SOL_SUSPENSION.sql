-- The suspension request of an appeal: the kinds of guarantee and the guaranteed amount.
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
    ('F_SOL_SUSPENSION', 'F_SOL_SUSPENSION', -1, 'Solicitud de suspensión', 'Etetea eskatzea', 'FORM'),
    ('F_SOL_SUSPENSION', 'lbl', 0, 'En el supuesto de solicitar la SUSPENSIÓN DE LA EJECUCIÓN del acto administrativo que se impugna, cumplimente la siguiente información correspondiente a la GARANTÍA que se aporta:', 'Aurkaratzen den administrazio-egintzaren BETEARAZPENA ETETEA eskatzen baduzu, bete aurkezten den BERMEARI buruzko informazio hau:', 'LABEL'),
    ('F_SOL_SUSPENSION', 'chk', 0, 'Depósito de dinero o valores públicos en la Tesorería de Orveldia', 'Diruaren edo balore publikoen gordailua Orveldiako Diruzaintzan', 'CHECK'),
    ('F_SOL_SUSPENSION', 'chk', 1, 'Aval o fianza solidaria de entidad de crédito o de garantía recíproca', 'Kreditu-erakundearen edo EBSren abal edo fidantza solidarioa', 'CHECK'),
    ('F_SOL_SUSPENSION', 'chk', 2, 'Fianza personal y solidaria', 'Fidantza pertsonal eta solidarioa', 'CHECK'),
    ('F_SOL_SUSPENSION', 'chk', 3, 'Seguro de caución', 'Kauzio-asegurua', 'CHECK'),
    ('F_SOL_SUSPENSION', 'lbl', 1, 'NOTA: No olvide adjuntar el justificante de la garantía constituida.', 'OHARRA: Ez ahaztu eratutako bermearen egiaztagiria eranstea.', 'LABEL'),
    ('F_SOL_SUSPENSION', 'lbl', 2, 'Importe garantizado:', 'Bermatutako zenbatekoa:', 'LABEL'),
    ('F_SOL_SUSPENSION', 'lbl', 3, 'No hace falta garantía para suspender el procedimiento en los casos que la normativa tributaria de Orveldia prevé para el recurso de reposición previo a la reclamación económico-administrativa.', 'Ez da bermerik behar prozedura eteteko Orveldiako zerga-araudiak erreklamazio ekonomiko-administratiboaren aurreko berraztertzeko errekurtsorako aurreikusten dituen kasuetan.', 'LABEL'),
    ('F_SOL_SUSPENSION', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
    ('F_SOL_SUSPENSION', 'cmd', 1, '&Cancelar', '&Ezeztatu', 'BOTON');
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
    ('F_SOL_SUSPENSION', 'RECURSO', 'RECU_DEPOSITO', 'chk', 0, 'CHECK', '', ''),
    ('F_SOL_SUSPENSION', 'RECURSO', 'RECU_AVAL', 'chk', 1, 'CHECK', '', ''),
    ('F_SOL_SUSPENSION', 'RECURSO', 'RECU_FIANZA', 'chk', 2, 'CHECK', '', ''),
    ('F_SOL_SUSPENSION', 'RECURSO', 'RECU_SEGURO', 'chk', 3, 'CHECK', '', ''),
    ('F_SOL_SUSPENSION', 'RECURSO', 'RECU_IMP_GARAN', 'txt', 0, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER');
