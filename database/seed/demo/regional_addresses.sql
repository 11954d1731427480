-- A state of the West territory for the regional client screens, with its city, district and
-- postal code (Shanghai is East, Beijing, Tianjin and Guangdong neither).
INSERT INTO tstate (country_cd, state_cd, language_id, state_name, region_cd) VALUES ('CN', '51', 1, 'Sichuan', 'W');
INSERT INTO tcity (country_cd, state_cd, city_cd, language_id, city_name) VALUES ('CN', '51', '5101', 1, 'Chengdu');
INSERT INTO tdistrict (country_cd, city_cd, district_cd, language_id, district_name) VALUES ('CN', '5101', '04', 1, 'Jinjiang');
INSERT INTO tzipcode (ref_group_cd, country_cd, state_cd, city_cd, district_cd, postal_cd) VALUES ('CHN001', 'CN', '51', '5101', '04', '610021');
