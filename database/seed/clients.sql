-- Country names of the client screens (the code follows the 44-character name).

INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COUNTRY-CODE', 'CHN', 1, 'China');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COUNTRY-CODE', 'HKG', 1, 'Hong Kong');
INSERT INTO treftab (ref_group_cd, table_name, code, language_id, description) VALUES ('CHN001', 'COUNTRY-CODE', 'CHL', 1, 'Chile');
