-- Demo clients of the office: individuals and organisations, two with dated names, the first two
-- with their main and second address and their e-mails; and the prospects of the office.

INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, street_no, address_line1, address_line2, address_line3, city, city_cd, district, district_cd, province, province_cd, postal_cd, country, region_cd, location_cd) VALUES (1, '001', '8000001', '1', '88', 'Century Avenue', 'Tower A, Floor 12', 'Pudong', 'Shanghai', '310', 'Pudong', '31015', 'Shanghai', '31', '200120', 'China', 'E', '');
INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, street_no, address_line1, address_line2, address_line3, city, city_cd, district, district_cd, province, province_cd, postal_cd, country, region_cd, location_cd) VALUES (2, '001', '8000001', '2', '5', 'Nanjing Road', '', '', 'Shanghai', '310', 'Huangpu', '31001', 'Shanghai', '31', '200001', 'China', 'E', '');
INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, street_no, address_line1, address_line2, address_line3, city, city_cd, district, district_cd, province, province_cd, postal_cd, country, region_cd, location_cd) VALUES (3, '001', '8000002', '1', '1', 'Jianguomenwai Avenue', 'Trade Centre', '', 'Beijing', '110', 'Chaoyang', '11005', 'Beijing', '11', '100004', 'China', 'E', 'HQ');
INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, street_no, address_line1, address_line2, address_line3, city, city_cd, district, district_cd, province, province_cd, postal_cd, country, region_cd, location_cd) VALUES (4, '001', '8000002', '2', '20', 'Queen''s Road Central', '', '', 'Hong Kong', '', 'Central', '', 'Hong Kong', '', '', 'Hong Kong', '', '');

INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, local_name, first_name, middle_initial, client_type_cd, rut_no, address_id, address2_id, contact_id, remark_id, home_phone, work_phone, mobile1, title, salary, birth_dt, sex, marital_status, tax_exempt_fg, registered_fg, client_status_fg, effective_dt, national_id_no, company_name, preferred_language_cd) VALUES ('CHN001', '8000001', '001', 'Wang', '王', 'Li', 'J', '02', '  12345678', 1, 2, 0, 0, '021-5555-0101', '021-5555-0102', '139-0000-0001', 'Mr', 250000, '1980-05-17T00:00:00.000', 'M', 'Married', 'N', 'Y', 'A', '2020-01-01T00:00:00.000', '310101198005170011', 'Pudong Trading Co', '1');
INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, local_name, client_type_cd, rut_no, address_id, address2_id, contact_id, remark_id, work_phone, work_fax, total_sales, industry_class_cd, sic_cd, sub_sic_cd, employee_count, wages, inception_dt, tax_exempt_fg, registered_fg, client_status_fg, effective_dt, major_client_group_cd, nature_of_business_cd, form_of_business_cd, base_country_cd, registration_no, website) VALUES ('CHN001', '8000002', '001', 'Great Wall Logistics Ltd', '长城物流有限公司', '04', ' 987654321', 3, 4, 0, 0, '010-6500-1000', '010-6500-1001', 120000000, 'TRN', '4212', '42', 850, 68000000, '1998-03-01T00:00:00.000', 'N', 'Y', 'A', '2020-01-01T00:00:00.000', 'GWL', 'LOGI', 'LTD', 'CN', '110000001234567', 'www.gwl.example');

-- The organisation traded under another name until 2022.
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm) VALUES ('CHN001', '8000002', '1998-03-01T00:00:00.000', '', 0, '001', 'Great Wall Freight Ltd');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm) VALUES ('CHN001', '8000002', '2022-07-01T00:00:00.000', '', 0, '001', 'Great Wall Logistics Ltd');

INSERT INTO tphone (policy_iss_off_cd, client_no, ref_group_cd, home_email, work_email) VALUES ('001', '8000001', 'CHN001', 'li.wang@home.example', 'li.wang@pudong.example');
INSERT INTO tphone (policy_iss_off_cd, client_no, ref_group_cd, home_email, work_email) VALUES ('001', '8000002', 'CHN001', '', 'office@gwl.example');


INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, local_name, first_name, client_type_cd, contact_id, remark_id, address_id, address2_id, home_phone, title, registered_fg, client_status_fg, effective_dt) VALUES ('CHN001', '8000003', '001', 'Wang', '王', 'Fang', '02', 0, 0, 0, 0, '021-5555-0303', 'Mrs', 'Y', 'A', '2021-04-01T00:00:00.000');
INSERT INTO tclient (ref_group_cd, client_no, policy_iss_off_cd, last_name, local_name, client_type_cd, contact_id, remark_id, address_id, address2_id, work_phone, major_client_group_cd, registered_fg, client_status_fg, effective_dt) VALUES ('CHN001', '8000004', '001', 'Great Ocean Shipping Co', '大洋航运公司', '04', 0, 0, 0, 0, '0532-8888-0400', 'GWL', 'Y', 'A', '2019-06-01T00:00:00.000');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm) VALUES ('CHN001', '8000004', '2010-01-01T00:00:00.000', '', 0, '001', 'Qingdao Ocean Lines');
INSERT INTO tclntname (ref_group_cd, client_no, effective_dt, policy_no, cert_no, policy_iss_off_cd, client_nm) VALUES ('CHN001', '8000004', '2019-06-01T00:00:00.000', '', 0, '001', 'Great Ocean Shipping Co');
-- The shipping company belongs to the logistics group.
INSERT INTO tlink (policy_iss_off_cd, parent_client_no, client_no) VALUES ('001', '8000002', '8000004');

-- The name keys of the client search: each name trimmed and upper-cased, as the client save writes them.
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'E', 'WANG', 'CHN001', '8000001');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'L', '王', 'CHN001', '8000001');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'E', 'GREAT WALL LOGISTICS LTD', 'CHN001', '8000002');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'L', '长城物流有限公司', 'CHN001', '8000002');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'E', 'WANG', 'CHN001', '8000003');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'L', '王', 'CHN001', '8000003');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'E', 'GREAT OCEAN SHIPPING CO', 'CHN001', '8000004');
INSERT INTO tclntkey (policy_iss_off_cd, name_kind_cd, name_key, ref_group_cd, client_no) VALUES ('001', 'L', '大洋航运公司', 'CHN001', '8000004');

-- Prospects: two not yet clients, one that became the logistics client.
INSERT INTO tprospect (policy_iss_off_cd, prospect_no, master_prospect_no, client_no, last_name, local_name, major_client_group_cd, telephone, last_name_key, local_name_key) VALUES ('001', '9100001', '9100001', '', 'Great River Foods Ltd', '大河食品有限公司', '', '027-8600-1100', 'GREAT RIVER FOODS LTD', '大河食品有限公司');
INSERT INTO tprospect (policy_iss_off_cd, prospect_no, master_prospect_no, client_no, last_name, local_name, major_client_group_cd, telephone, last_name_key, local_name_key) VALUES ('001', '9100002', '9100001', '', 'Wang Min', '王敏', '', '139-0000-0222', 'WANG MIN', '王敏');
INSERT INTO tprospect (policy_iss_off_cd, prospect_no, master_prospect_no, client_no, last_name, local_name, major_client_group_cd, telephone, last_name_key, local_name_key) VALUES ('001', '9100003', '9100003', '8000002', 'Great Wall Logistics Ltd', '长城物流有限公司', 'GWL', '010-6500-1000', 'GREAT WALL LOGISTICS LTD', '长城物流有限公司');
