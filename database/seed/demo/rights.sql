-- The demo user's rights: group DEMO of reference group CHN001 in the program KORU holds every
-- item, so every command of the main menu is reachable.

INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'NewBusiness');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'QuickQuote');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Endorsement');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Renewal');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Cancellation');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Reinstatement');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Resume');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'RenewalReview');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Enquiry');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'MarineCertificates');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ViewClient');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'CreateClient');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'GeneralReport');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'DataProcessing');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'DBA');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Durl');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Trimo');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'CreateProducer');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ViewProdsub');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'CreateProdLimit');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ViewProdLimit');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ViewBindSuccess');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'PolicyNoOvwerride');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Issue Expired Policy');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'Print/Export');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'CancelRewrite');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'MTCOP');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ViewAllPolicy');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ProducerProductLink');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'DPRequestDelete');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'PolicyRangeDefinition');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'CoverNoteMaintenance');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ImportBankCertificates');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'OverrideHazardGrade');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'TransType');
INSERT INTO taccess (ref_group_cd, group_id, app_name, item_name) VALUES ('CHN001', 'DEMO', 'KORU', 'ManualEndtCnt');
