-- Blocks of the office with the address a location in the block starts from, and two new-business
-- WIPs of Great Wall Logistics without a location yet: W900000091 of the property product (its
-- locations are kept in blocks), W900000092 of the liability product.
UPDATE tblockno SET street_no = '59', addr_line_1 = 'Haibin Road', addr_line_2 = 'Binhai Logistics Park',
       province_nm = 'Tianjin', province_cd = '12', country_nm = 'China', country_cd = 'CN', floor_no = '',
       room_no = '', city_nm = 'Tianjin', postal_cd = '300450'
 WHERE ref_group_cd = 'CHN001' AND block_no = 59;
INSERT INTO tblockno (ref_group_cd, block_no, block_desc, hro_desc, hro_cd, interconn_fg, street_no, addr_line_1,
                      addr_line_2, province_nm, province_cd, country_nm, country_cd, floor_no, room_no, city_nm,
                      postal_cd)
VALUES ('CHN001', 61, 'Chaoyang trade park', 'Offices', 'H61', 'N', '61', 'Jianguo Road', 'Trade Park East',
        'Beijing', '11', 'China', 'CN', '3', '301', 'Beijing', '100022');
INSERT INTO tblockno (ref_group_cd, block_no, block_desc, hro_desc, hro_cd, interconn_fg, street_no, addr_line_1,
                      addr_line_2, province_nm, province_cd, country_nm, country_cd, floor_no, room_no, city_nm,
                      postal_cd)
VALUES ('CHN001', 62, 'Pudong free-trade depot', 'Warehousing', 'H62', 'Y', '62', 'Yanggao Road', 'Depot 2',
        'Shanghai', '31', 'China', 'CN', '', '', 'Shanghai', '200131');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000091', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000091', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000092', '1', 'CHN001', NULL, 0, '000000', 0, 'LIA01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-02-01T00:00:00.000', '2028-02-01T00:00:00.000', '2027-01-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000092', '1', 0, 0, '000000', 'NS', 'LIA01');
