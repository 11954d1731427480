-- The actions an engineering survey request asks for (reference group CHN001); "01", a resurvey,
-- is the one that asks for the prior survey's date. A run on a database that has some of them adds
-- only those it lacks.
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'ACTION-CODE', '01', 1, 'Resurvey' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'ACTION-CODE' AND code = '01' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'ACTION-CODE', '02', 1, 'New Survey' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'ACTION-CODE' AND code = '02' AND language_id = 1);
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) SELECT 'CHN001', 'ACTION-CODE', '03', 1, 'Desk Review' WHERE NOT EXISTS (SELECT 1 FROM treftab WHERE ref_group_cd = 'CHN001' AND table_name = 'ACTION-CODE' AND code = '03' AND language_id = 1);
